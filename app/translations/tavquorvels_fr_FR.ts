<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
<context>
    <name>QLineEditExt</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Vider le champ</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Lightframes</source>
        <translation>Light frames</translation>
    </message>
    <message>
        <source>Flatframes</source>
        <translation>Flat frames</translation>
    </message>
    <message>
        <source>Darkframes</source>
        <translation>Dark frames</translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>Quel type d'images voulez-vous empiler ?</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln</source>
        <translation>Empiler une séquence d'images</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Préparation de l'image</translation>
    </message>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>Le nombre maximal de fichiers image pouvant être chargés est atteint.</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Toutes les images n'ont pas pu être chargées.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>Le fichier image chargé n'a pas la résolution correspondante.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>Le fichier image chargé a une résolution trop faible.</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Calcul de l'alignement des images</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>Réexposition temporaire de l'image maître</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>est temporairement réexposée</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>a été alignée avec succès</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>n'a obtenu aucune amélioration</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>ne nécessite aucun alignement</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>contient trop peu d'informations</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>contient un pointeur nul</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>mémoire libre insuffisante</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Suppression des zones inutiles</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Restauration de l'image maître</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Création de l'aperçu de la série d'expositions</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Calcul de l'optimisation de la série d'expositions</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Détermination des expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Optimisation de la série d'expositions terminée</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Calcul de l'image HDR</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Création des cartes de pondération</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Fusion de la série d'expositions</translation>
    </message>
    <message>
        <source>Erzeuge Luminanz-Karte</source>
        <translation>Création de la carte de luminance</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>Calcul HDR terminé</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Détection des images fantômes</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Lissage des zones d'images fantômes</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Enregistrement du fichier de projet.</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Erreur de fichier :</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>Impossible d'écrire un fichier</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Compression de l'image de la série d'expositions</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Projet enregistré</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Chargement du fichier de projet.</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht gelesen werden</source>
        <translation>Impossible de lire un fichier</translation>
    </message>
    <message>
        <source>Ungültige Bildgröße in der Projektdatei</source>
        <translation>Taille d'image non valide dans le fichier de projet</translation>
    </message>
    <message>
        <source>Unbekannter Speichermodus</source>
        <translation>Mode d'enregistrement inconnu</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Décompression de l'image de la série d'expositions</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Création des images d'aperçu</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Création des images synthétiques</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Projet chargé</translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Calcul de l'alignement par rotation</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Calcul de l'alignement par décalage</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Calcul de l'alignement par zoom</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Calcul de l'alignement des détails</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Calcul de l'alignement des micro-détails</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Créer une série d'expositions</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>Combien d'expositions la série doit-elle contenir ?</translation>
    </message>
    <message>
        <source>Drei (-2, 0 EV, +2)</source>
        <translation>Trois (-2, 0 EV, +2)</translation>
    </message>
    <message>
        <source>Fünf (-2 .. 0 EV .. +2)</source>
        <translation>Cinq (-2 .. 0 EV .. +2)</translation>
    </message>
    <message>
        <source>Neun (-4 .. 0 EV .. +4)</source>
        <translation>Neuf (-4 .. 0 EV .. +4)</translation>
    </message>
    <message>
        <source>Das Projekt kann beschädigt sein (Datei ohne Prüfsumme)</source>
        <translation>Le projet est peut-être endommagé (fichier sans somme de contrôle)</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>Chargement de l'image</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Vérification du fichier</translation>
    </message>
</context>
<context>
    <name>CImageWriter</name>
    <message>
        <source>%1 wurde ohne die Metadaten von %2 gespeichert: sie konnten nicht übernommen werden.</source>
        <translation>%1 a été enregistré sans les métadonnées de %2 : elles n’ont pas pu être copiées.</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Erreur de fichier :</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>n'a pas pu être créé</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Mémoire insuffisante pour l'enregistrement.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>est enregistré en .tif32 32 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>est enregistré en .tiff 16 bits.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>est enregistré en .tif 8 bits.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>est enregistré en .png 8 bits.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>est enregistré en .jpg 8 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>est enregistré en .png 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>est enregistré en .jp2 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>est enregistré en .ppm 16 bits.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>est enregistré en HDR .hdr.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>est enregistré en OpenEXR .exr.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>est enregistré en .pfm 32 bits.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Mémoire insuffisante pour recadrer l'image.</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Enregistrement réussi</translation>
    </message>
    <message>
        <source>Der Dateityp von &quot;%1&quot; ist unbekannt; die Datei wurde nicht gespeichert. Bitte eine Dateiendung wie .jpg, .tif oder .png angeben.</source>
        <translation>Le type de fichier de « %1 » est inconnu ; le fichier n&apos;a pas été enregistré. Veuillez indiquer une extension comme .jpg, .tif ou .png.</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>Le fichier n'est pas une image</translation>
    </message>
</context>
<context>
    <name>CPostProcessing</name>
    <message>
        <source>Filter %1 konnte nicht berechnet werden (%2).</source>
        <translation>Le filtre %1 n'a pas pu être calculé (%2).</translation>
    </message>
    <message>
        <source>Die selektive Bearbeitung konnte nicht berechnet werden (%1).</source>
        <translation>La retouche sélective n'a pas pu être calculée (%1).</translation>
    </message>
    <message>
        <source>Das Ergebnis konnte nicht berechnet werden und wurde nicht gespeichert.</source>
        <translation>Le résultat n'a pas pu être calculé et n'a pas été enregistré.</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Der Dekoder ist beim Lesen der Datei abgestürzt.</source>
        <translation>Le décodeur s’est planté en lisant le fichier.</translation>
    </message>
    <message>
        <source>Das Dekodieren dauerte zu lange und wurde beendet.</source>
        <translation>Le décodage a pris trop de temps et a été arrêté.</translation>
    </message>
    <message>
        <source>Die Datei ist keine gewöhnliche Datei (sondern eine FIFO, ein Socket oder ein Gerät).</source>
        <translation>Le fichier n’est pas un fichier ordinaire (mais une FIFO, un socket ou un périphérique).</translation>
    </message>
    <message>
        <source>Der Dekoder kam nicht mehr voran (angehalten oder blockiert) und wurde beendet.</source>
        <translation>Le décodeur n’avançait plus (arrêté ou bloqué) et a été arrêté.</translation>
    </message>
    <message>
        <source>Das Dekodieren braucht mehr Arbeitsspeicher als erlaubt.</source>
        <translation>Le décodage nécessite plus de mémoire que permis.</translation>
    </message>
    <message>
        <source>Der Dekoder gab kein gültiges Bild zurück.</source>
        <translation>Le décodeur n’a renvoyé aucune image valide.</translation>
    </message>
    <message>
        <source>Der Dekoder konnte nicht gestartet werden.</source>
        <translation>Le décodeur n’a pas pu être démarré.</translation>
    </message>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>La mémoire disponible est insuffisante.</translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Erreur critique</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>La mémoire disponible est insuffisante.</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>Impossible de charger le fichier.</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Suppression des pixels chauds</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>optimisation des zones sombres</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Calcul de la balance des blancs</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Calcul de la réduction du bruit</translation>
    </message>
    <message>
        <source>Ungültige Bildgröße</source>
        <translation>Taille d'image non valide</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>Impossible de recharger le fichier image</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>Le fichier image rechargé n'a pas la bonne résolution</translation>
    </message>
    <message>
        <source>Die Datei ist nicht vorhanden oder nicht lesbar.</source>
        <translation>Le fichier n&apos;existe pas ou ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Die Datei ist leer.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>Die Datei ist abgeschnitten.</source>
        <translation>Le fichier est tronqué.</translation>
    </message>
    <message>
        <source>Die Datei ist abgeschnitten oder beschädigt.</source>
        <translation>Le fichier est tronqué ou endommagé.</translation>
    </message>
    <message>
        <source>Die Datei enthält zu viele Metadaten-Blöcke.</source>
        <translation>Le fichier contient trop de blocs de métadonnées.</translation>
    </message>
    <message>
        <source>Die Datei enthält zu viele Scans.</source>
        <translation>Le fichier contient trop de balayages.</translation>
    </message>
    <message>
        <source>Dieses Bildformat wird nicht unterstützt</source>
        <translation>Ce format d’image n’est pas pris en charge</translation>
    </message>
    <message>
        <source>Die Datei ist kein Bild.</source>
        <translation>Le fichier n&apos;est pas une image.</translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt.</source>
        <translation>Le fichier est endommagé.</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>tooltip Geometry</source>
        <translation>Limiter le filtre à une forme de l'image</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>Comment le filtre se mélange à l'image</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Assombrir</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation>Part de bleu</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Bleach bypass</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation>Cyan-rouge</translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation>Part de cyan</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Luminosité dynamique</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation>Désaturation</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Débruitage</translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation>Débruitage (bandes)</translation>
    </message>
    <message>
        <source>Entrauschen (Farbe)</source>
        <translation>Débruitage (couleur)</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation>Débruitage (médian)</translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation>Débruitage nuages de couleur</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD)</source>
        <translation>Débruitage luminance (HD)</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Balance des couleurs</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance des couleurs</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Filtre de couleur</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Éclat des couleurs</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Palette de couleurs</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation>Teinte saturation exposition</translation>
    </message>
    <message>
        <source>Farbton hinzumischen</source>
        <translation>Mélanger une teinte</translation>
    </message>
    <message>
        <source>Farbverlauf</source>
        <translation>Dégradé de couleur</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Correction gamma</translation>
    </message>
    <message>
        <source>Gauss-Weichzeichnung</source>
        <translation>Flou gaussien</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation>Jaune-bleu</translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation>Part de jaune</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Courbe de gradation</translation>
    </message>
    <message>
        <source>Gradationskurve (logarithm.)</source>
        <translation>Courbe de gradation (logarithm.)</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation>Conversion en niveaux de gris</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation>Part de vert</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Luminosité contraste gamma</translation>
    </message>
    <message>
        <source>Helligkeitsverlauf</source>
        <translation>Dégradé de luminosité</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Iter Tonemapping Brillanz</source>
        <translation>Mappage tonal itératif brillance</translation>
    </message>
    <message>
        <source>Iter Tonemapping Kontrast</source>
        <translation>Mappage tonal itératif contraste</translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation>Renforcement des contours</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Bleu roi</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Ajouter du grain</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Ajuster lumières/ombres</translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation>Teinter lumières/ombres</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Écrêter les hautes lumières</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Ajuster les hautes lumières</translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation>Teinter les hautes lumières</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>Compression de la lumière</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Contraste local</translation>
    </message>
    <message>
        <source>Luminanz</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>Luminanz addieren</source>
        <translation>Ajouter la luminance</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Magenta-Grün</source>
        <translation>Magenta-vert</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Macro-détail</translation>
    </message>
    <message>
        <source>Maske - Details</source>
        <translation>Masque - détails</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Blau</source>
        <translation>Masque - part de bleu</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Grün</source>
        <translation>Masque - part de vert</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Rot</source>
        <translation>Masque - part de rouge</translation>
    </message>
    <message>
        <source>Maske - Farbton</source>
        <translation>Masque - teinte</translation>
    </message>
    <message>
        <source>Maske - Gradation</source>
        <translation>Masque - gradation</translation>
    </message>
    <message>
        <source>Maske - Lichter</source>
        <translation>Masque - hautes lumières</translation>
    </message>
    <message>
        <source>Maske - Luminanz</source>
        <translation>Masque - luminance</translation>
    </message>
    <message>
        <source>Maske - MinMax</source>
        <translation>Masque - min/max</translation>
    </message>
    <message>
        <source>Maske - Schatten</source>
        <translation>Masque - ombres</translation>
    </message>
    <message>
        <source>Maske - Sättigung</source>
        <translation>Masque - saturation</translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation>Afficher le masque</translation>
    </message>
    <message>
        <source>Maske entfernen</source>
        <translation>Supprimer le masque</translation>
    </message>
    <message>
        <source>Maske glätten</source>
        <translation>Lisser le masque</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation>Inverser le masque</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Masquage</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Micro-détail</translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation>Réduire le voile</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Négatif</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Originalbild einblenden</source>
        <translation>Fondre l'image d'origine</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Filtre polarisant</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Randfarbe</source>
        <translation>Couleur du bord</translation>
    </message>
    <message>
        <source>Randlicht-Verteilung</source>
        <translation>Répartition de la lumière des bords</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation>Part de rouge</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Écrêter les ombres</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Ajuster les ombres</translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation>Teinter les ombres</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Point noir</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Accentuer la luminance (HD)</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Rapport d'aspect</translation>
    </message>
    <message>
        <source>Sepia Tönung</source>
        <translation>Virage sépia</translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation>Récupérer les hautes lumières</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Étalement</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>Tonemapping Color Constancy</source>
        <translation>Mappage tonal constance des couleurs</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignettage</translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation>Part de violet</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Détails doux</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Contraste doux</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Douceur</translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>Correction du blanc</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Point blanc</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>Point noir/blanc automatique</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>Corriger les aberrations chromatiques</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>Point noir/blanc pondéré</translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation>Flou préservant les contours</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>Point noir/blanc manuel</translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation>Balance des blancs manuelle</translation>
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
        <translation>Empilement de la séquence d'images</translation>
    </message>
    <message>
        <source>Druck wird vorbereitet</source>
        <translation>Préparation de l'impression</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Préparation de l'image</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>Développement RAW</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Correction des images fantômes</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Charger les images</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Alignement des images</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Optimisation de l'exposition</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Chargement de l'image</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Enregistrement de l'image</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Animation web</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Enregistrer le masque</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrer la carte de profondeur</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exporter la série d'expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Créer une série d'expositions</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Mappage tonal</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Nettoyage des données d&apos;annulation</translation>
    </message>
    <message>
        <source>Verlauf aktualisieren</source>
        <translation>Mise à jour de l&apos;historique</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Charger un projet</translation>
    </message>
    <message>
        <source>Neuberechnung</source>
        <translation>Recalcul</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Vorschau 1:1</source>
        <translation>Aperçu 1:1</translation>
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
    <name>Statistic</name>
    <message>
        <source>Statistik</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Programmstarts</source>
        <translation>Démarrages du programme</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Chargement et enregistrement</translation>
    </message>
    <message>
        <source>Einzelbilder eingeladen</source>
        <translation>Images individuelles chargées</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Images résultantes enregistrées</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Projets existants chargés</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>Nouveaux projets créés</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Plus grand fichier image chargé (en mégapixels)</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>Fichiers image transmis à des programmes externes</translation>
    </message>
    <message>
        <source>Vom Plugin importierte Bilddateien</source>
        <translation>Fichiers image importés par le module</translation>
    </message>
    <message>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation>Points de restauration enregistrés</translation>
    </message>
    <message>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation>Points de restauration chargés</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Images individuelles chargées par glisser-déposer</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Projets chargés par glisser-déposer</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Dossiers chargés par glisser-déposer</translation>
    </message>
    <message>
        <source>Addons importiert</source>
        <translation>Extensions importées</translation>
    </message>
    <message>
        <source>Addons entfernt</source>
        <translation>Extensions supprimées</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Post-traitement et préréglages</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Calcul le plus long (en secondes)</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Préréglages créés</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Préréglages supprimés</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Préréglages renommés</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Utilisation des modules</translation>
    </message>
    <message>
        <source>Bilddaten-Browser geöffnet</source>
        <translation>Navigateur de données d'image ouvert</translation>
    </message>
    <message>
        <source>Stapelverarbeitung geöffnet</source>
        <translation>Traitement par lots ouvert</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>Informations EXIF ouvertes</translation>
    </message>
    <message>
        <source>Histogramm geöffnet</source>
        <translation>Histogramme ouvert</translation>
    </message>
    <message>
        <source>Vergleichsfenster geöffnet</source>
        <translation>Fenêtre de comparaison ouverte</translation>
    </message>
    <message>
        <source>RAW-Entwicklung geöffnet</source>
        <translation>Développement RAW ouvert</translation>
    </message>
    <message>
        <source>Kratzer &amp; Sensorfehlerkorrektur geöffnet</source>
        <translation>Correction des rayures et défauts du capteur ouverte</translation>
    </message>
    <message>
        <source>lokale Anpassungen geöffnet</source>
        <translation>réglages locaux ouverts</translation>
    </message>
    <message>
        <source>Verlaufs-Browser geöffnet</source>
        <translation>Navigateur de l'historique ouvert</translation>
    </message>
    <message>
        <source>Grenzpixelanzeige angesehen</source>
        <translation>Affichage des pixels écrêtés consulté</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Paramètres ouverts</translation>
    </message>
    <message>
        <source>Benchmark geöffnet</source>
        <translation>Test de performance ouvert</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Aide ouverte</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Site web consulté</translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation>Fenêtre À propos affichée</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Fenêtres réinitialisées</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Fonctions supplémentaires</translation>
    </message>
    <message>
        <source>Eingangsbilddaten zugeschnitten</source>
        <translation>Données d'image d'entrée recadrées</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Série d'expositions retournée horizontalement</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Série d'expositions retournée verticalement</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Série d'expositions pivotée à gauche</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Série d'expositions pivotée à droite</translation>
    </message>
</context>
<context>
    <name>TavApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Système d'exploitation</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>Une erreur grave s'est produite</translation>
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
    <name>TavBenchmarkWindow</name>
    <message>
        <source>Benchmark</source>
        <translation>Test de performance</translation>
    </message>
    <message>
        <source>Benchmark starten</source>
        <translation>Lancer le test de performance</translation>
    </message>
    <message>
        <source>Benchmark anhalten</source>
        <translation>Arrêter le test de performance</translation>
    </message>
    <message>
        <source>Bilder pro Sekunde: %1</source>
        <translation>Images par seconde : %1</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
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
        <source>Kein Bildbearbeiter eingestellt. Wählen Sie ein Programm unter %1.</source>
        <translation>Aucun éditeur d'images n'est défini. Choisissez un programme dans %1.</translation>
    </message>
    <message>
        <source>Wollen Sie das gestapelte Ergebnisbild einladen?</source>
        <translation>Voulez-vous ouvrir l'image empilée obtenue ?</translation>
    </message>
    <message>
        <source>Gestapeltes Bild einladen</source>
        <translation>Ouvrir l'image empilée</translation>
    </message>
    <message>
        <source>gestapeltes Bild speichern</source>
        <translation>Enregistrer l'image empilée</translation>
    </message>
    <message>
        <source>LIGHTframes auswählen</source>
        <translation>Choisir les light frames</translation>
    </message>
    <message>
        <source>FLATframes auswählen</source>
        <translation>Choisir les flat frames</translation>
    </message>
    <message>
        <source>DARKframes auswählen</source>
        <translation>Choisir les dark frames</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation>Mémoire insuffisante pour traiter l'image</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation>Mémoire insuffisante pour l'image empilée</translation>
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
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation>Mise en miroir des données d'image</translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation>Rotation des données d'image</translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Recadrage des données d'image</translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation>La zone sélectionnée est inférieure à la taille minimale. La zone sera ajustée</translation>
    </message>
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
    <message>
        <source>torvale quorvels Einzelbild laden</source>
        <translation>Torvale Quorvels - Charger une image</translation>
    </message>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>Le fichier n'est pas une image</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Calcul du post-traitement</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MonImage</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Enregistrer l'image finale</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Mode aperçu ! Recalculer pour Envoyer vers ?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Mode aperçu ! Recalculer ?</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Préparation de l'enregistrement.</translation>
    </message>
    <message>
        <source>Bitte nur eine Datei einladen.</source>
        <translation>Veuillez ne charger qu'un seul fichier.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation>Chargement refusé</translation>
    </message>
    <message>
        <source>Der Ladevorgang konnte nicht während des Batch ausgeführt werden.</source>
        <translation>Le chargement est impossible pendant le traitement par lots.</translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation>Aucune nouvelle donnée d'image ne peut être chargée pendant un calcul.</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'quorvels'-Produktfamilie.</source>
        <translation>Envoie l'image actuelle à l'application sélectionnée de la famille de produits 'quorvels'.</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der 'quorvels'-Produktfamilie für die Übertragung.</source>
        <translation>Choisissez une application de la famille de produits 'quorvels' pour l'envoi.</translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation>La taille de l'image ne peut pas être modifiée en mode plug-in de filtre.</translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation>Aucune nouvelle donnée d'image ne peut être chargée en mode plug-in de filtre.</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation>Le traitement par lots ne peut pas être lancé en mode plug-in de filtre.</translation>
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation>Les navigateurs d'images ne peuvent pas être utilisés en mode plug-in de filtre.</translation>
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation>Les données d'image du plug-in de filtre ne peuvent pas être chargées en mode autonome. Veuillez fermer le mode autonome.</translation>
    </message>
    <message>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation>En mode plug-in de filtre, les données d'image ne peuvent être envoyées qu'au plug-in de filtre.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>64-Bit</source>
        <translation>64 bits</translation>
    </message>
    <message>
        <source>Interface zurücksetzen</source>
        <translation>Réinitialiser l'interface</translation>
    </message>
    <message>
        <source>Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Réinitialiser tous les réglages de l'interface aux valeurs par défaut ?</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation>Créé avec</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Enregistrer la vidéo</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Couleur du cadre : ambiante</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Couleur du cadre : carte grise</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Enregistrer le masque</translation>
    </message>
    <message>
        <source>Maske wird gespeichert</source>
        <translation>Enregistrement du masque</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrer la carte de profondeur</translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Enregistrement de la carte de profondeur</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Pas assez de RAM disponible pour l'enregistrement.</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exporter la série d'expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Exportation de la série d'expositions.</translation>
    </message>
    <message>
        <source>Eine Belichtungsreihe kann nur als TIF 8-Bit (*.tif) oder TIFF 16-Bit (*.tiff) exportiert werden.</source>
        <translation>Une série d'expositions ne peut être exportée qu'en TIF 8-Bit (*.tif) ou TIFF 16-Bit (*.tiff).</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Création de la série d'expositions.</translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation>Ouvrir automatiquement</translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation>Ouvrir la série d'expositions créée dans votre éditeur externe ?</translation>
    </message>
    <message>
        <source>Addons werden von dieser Programmversion nicht unterstützt.</source>
        <translation>Cette version du programme ne prend pas en charge les modules complémentaires.</translation>
    </message>
    <message>
        <source>App konnte nicht gestartet werden.</source>
        <translation>L&apos;application n&apos;a pas pu être lancée.</translation>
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
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Das Handbuch ist in dieser Installation nicht vorhanden.</source>
        <translation>Le manuel ne fait pas partie de cette installation.</translation>
    </message>
    <message>
        <source>Das Handbuch konnte nicht geöffnet werden.</source>
        <translation>Le manuel n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <source>Installierte Version: %1</source>
        <translation>Version installée : %1</translation>
    </message>
    <message>
        <source>Es liegen keine Versionsinformationen vor.</source>
        <translation>Aucune information de version n&apos;est disponible.</translation>
    </message>
    <message>
        <source>Verfügbare Versionen:</source>
        <translation>Versions disponibles :</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>Les projets d&apos;exemple ne peuvent pas être exportés.</translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation>Charger l&apos;exemple</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Lecteur de séquences d&apos;images</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Visionneuse de panoramas</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen</source>
        <translation>Paramètres de calcul</translation>
    </message>
    <message>
        <source>Bestellen</source>
        <translation>Commander</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen zurücksetzen</source>
        <translation>Réinitialiser les paramètres de calcul</translation>
    </message>
    <message>
        <source>Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Réinitialiser tous les paramètres de calcul à leurs valeurs par défaut ?</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Undo-Punkt laden</source>
        <translation>Charger le point d&apos;annulation</translation>
    </message>
    <message>
        <source>Der Undo-Punkt kann nicht gelesen werden. Das aktuelle Bild bleibt unverändert.</source>
        <translation>Impossible de lire le point d&apos;annulation. L&apos;image actuelle reste inchangée.</translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation>Espace d&apos;annulation</translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>Il reste peu d&apos;espace pour d&apos;autres points d&apos;annulation. Voulez-vous les nettoyer automatiquement ?</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>Projet non enregistré. L&apos;enregistrer ?</translation>
    </message>
    <message>
        <source>Das Projekt konnte nicht gespeichert werden: Ein anderes Programmfenster speichert es gerade (Programm %1, Prozess %2, Rechner %3). Bitte speichern Sie es danach noch einmal.</source>
        <translation>Le projet n&apos;a pas pu être enregistré : une autre fenêtre du programme est en train de l&apos;enregistrer (programme %1, processus %2, ordinateur %3). Veuillez l&apos;enregistrer à nouveau ensuite.</translation>
    </message>
    <message>
        <source>Das Projekt „%1“ wurde gespeichert, nachdem es in diesem Programmfenster geöffnet wurde, vermutlich von einem anderen Programmfenster. Soll es durch den Stand dieses Fensters ersetzt werden? Was dort gespeichert wurde, geht dann verloren.</source>
        <translation>Le projet « %1 » a été enregistré après son ouverture dans cette fenêtre du programme, probablement par une autre fenêtre du programme. Le remplacer par l’état de cette fenêtre ? Ce qui y a été enregistré sera alors perdu.</translation>
    </message>
    <message>
        <source>Das Projekt kann gerade nicht geöffnet werden: Ein anderes Programmfenster speichert es (Programm %1, Prozess %2, Rechner %3). Bitte öffnen Sie es danach noch einmal.</source>
        <translation>Le projet ne peut pas être ouvert pour le moment : une autre fenêtre du programme l’enregistre (programme %1, processus %2, ordinateur %3). Veuillez l’ouvrir de nouveau ensuite.</translation>
    </message>
    <message>
        <source>Laut seiner Sperrdatei wird das Projekt gerade auf dem Rechner %1 gespeichert (Programm %2, Prozess %3). Speichert jener Rechner es noch? Wenn nicht (etwa weil eine Speicherung dort abgebrochen wurde), übernimmt dieses Programmfenster die Sperre und speichert das Projekt.</source>
        <translation>D’après son fichier de verrou, le projet est en cours d’enregistrement sur l’ordinateur %1 (programme %2, processus %3). Cet ordinateur l’enregistre-t-il encore ? Sinon (par exemple parce qu’un enregistrement y a été interrompu), cette fenêtre du programme reprend le verrou et enregistre le projet.</translation>
    </message>
    <message>
        <source>Das Projekt konnte nicht gespeichert werden: An Stelle der Sperrdatei „%1“ liegt ein Ordner mit Inhalt. Ein zuvor gespeichertes Projekt ist unverändert.</source>
        <translation>Le projet n’a pas pu être enregistré : à la place du fichier de verrou « %1 » se trouve un dossier non vide. Un projet enregistré auparavant reste inchangé.</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>Enregistrer le fichier de courbe</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>Charger un fichier de courbe</translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation>Fichier de courbe</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>Bilder auswählen</source>
        <translation>Sélectionner des images</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>Les projets d&apos;exemple ne peuvent pas être écrasés.</translation>
    </message>
    <message>
        <source>Das Projekt konnte nicht gespeichert werden. Ohne Speichern beenden?</source>
        <translation>Le projet n&apos;a pas pu être enregistré. Quitter sans enregistrer ?</translation>
    </message>
    <message>
        <source>Das Projekt wurde nicht gespeichert. Das Dokument bleibt geöffnet.</source>
        <translation>Le projet n&apos;a pas été enregistré. Le document reste ouvert.</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Erreur de fichier :</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MonProjet</translation>
    </message>
    <message>
        <source>Ohne Speichern beenden</source>
        <translation>Quitter sans enregistrer</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Charger un projet</translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation>Impossible d&apos;écraser le projet</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>Les fichiers du projet ne sont pas compatibles.</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>Les fichiers du projet sont incomplets.</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Récupération des annulations</translation>
    </message>
    <message>
        <source>Nicht alle Undo-Punkte des Projekts konnten wiederhergestellt werden (zu wenig Speicherplatz?). Es werden nur die vollständig wiederhergestellten Undo-Punkte angezeigt.</source>
        <translation>Tous les points d&apos;annulation du projet n&apos;ont pas pu être restaurés (espace disque insuffisant ?). Seuls les points d&apos;annulation entièrement restaurés sont affichés.</translation>
    </message>
    <message>
        <source>Nicht alle Undo-Punkte des Projekts konnten wiederhergestellt werden. Alle unversehrten Undo-Punkte werden angezeigt.</source>
        <translation>Tous les points d&apos;annulation du projet n&apos;ont pas pu être restaurés. Tous les points d&apos;annulation intacts sont affichés.</translation>
    </message>
    <message>
        <source>Undo-Punkt %1 fehlt im Projekt.</source>
        <translation>Le point d&apos;annulation %1 manque dans le projet.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ des Projekts kann nicht gelesen werden.</source>
        <translation>Le fichier « %1 » du projet ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Undo-Punkt %1 ist ein Verweis (Link) und kein Ordner des Projekts.</source>
        <translation>Le point d&apos;annulation %1 est un lien et non un dossier du projet.</translation>
    </message>
    <message>
        <source>Undo-Punkt %1 ist unvollständig: Eine seiner Dateien fehlt.</source>
        <translation>Le point d&apos;annulation %1 est incomplet : l&apos;un de ses fichiers manque.</translation>
    </message>
    <message>
        <source>Undo-Punkt %1 enthält einen Verweis (Link), eine FIFO oder ein Gerät an Stelle einer Datei.</source>
        <translation>Le point d&apos;annulation %1 contient un lien, un FIFO ou un périphérique à la place d&apos;un fichier.</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>Das Projekt konnte nicht gespeichert werden. Ein zuvor gespeichertes Projekt ist unverändert.</source>
        <translation>Le projet n&apos;a pas pu être enregistré. Un projet enregistré auparavant est inchangé.</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Charger une base de textures</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Enregistrer la base de textures</translation>
    </message>
    <message>
        <source>Textur erstellen</source>
        <translation>Créer une texture</translation>
    </message>
    <message>
        <source>Wie sollen die Kanten der Textur nahtlos aneinandergefügt werden?

Überblenden: die Nähte werden mit passenden Stellen des Bildes überdeckt.
Spiegeln: das Bild wird mit seinen Spiegelbildern zu einer Kachel gelegt.</source>
        <translation>Comment les bords de la texture doivent-ils se raccorder sans jointure ?

Fondre : les jointures sont recouvertes par des parties adaptées de l'image.
Miroir : l'image et ses reflets sont assemblés en une seule tuile.</translation>
    </message>
    <message>
        <source>Überblenden</source>
        <translation>Fondre</translation>
    </message>
    <message>
        <source>Spiegeln</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht geladen werden:
%1</source>
        <translation>Impossible de charger l'image :
%1</translation>
    </message>
    <message>
        <source>Die Textur konnte nicht gespeichert werden:
%1</source>
        <translation>Impossible d'enregistrer la texture :
%1</translation>
    </message>
    <message>
        <source>Die Textur konnte nicht geladen werden:
%1</source>
        <translation>Impossible de charger la texture :
%1</translation>
    </message>
    <message>
        <source>Dieses Feld enthält keine eigene Textur.</source>
        <translation>Cette case ne contient aucune texture personnelle.</translation>
    </message>
    <message>
        <source>Die Textur ist beschädigt und kann nicht gespeichert werden:
%1</source>
        <translation>La texture est endommagée et ne peut pas être enregistrée :
%1</translation>
    </message>
    <message>
        <source>Textur als Bilddatei speichern</source>
        <translation>Enregistrer la texture comme fichier image</translation>
    </message>
    <message>
        <source>Die Texturdatenbank konnte nicht gespeichert werden:
%1</source>
        <translation>Impossible d'enregistrer la base de textures :
%1</translation>
    </message>
    <message>
        <source>Diese Texturen sind beschädigt und fehlen in der Texturdatenbank: %1</source>
        <translation>Ces textures sont endommagées et manquent dans la base de textures : %1</translation>
    </message>
    <message>
        <source>Die Texturdatenbank konnte nicht geöffnet werden:
%1</source>
        <translation>Impossible d'ouvrir la base de textures :
%1</translation>
    </message>
    <message>
        <source>Die Datei ist keine Texturdatenbank:
%1</source>
        <translation>Le fichier n'est pas une base de textures :
%1</translation>
    </message>
    <message>
        <source>Die Texturdatenbank stammt aus einer neueren Programmversion:
%1</source>
        <translation>La base de textures provient d'une version plus récente du programme :
%1</translation>
    </message>
    <message>
        <source>Die Texturdatenbank ist beschädigt:
%1</source>
        <translation>La base de textures est endommagée :
%1</translation>
    </message>
    <message>
        <source>Die Texturdatenbank konnte nicht vollständig übernommen werden:
%1</source>
        <translation>La base de textures n'a pas pu être reprise entièrement :
%1</translation>
    </message>
    <message>
        <source>Die Übergabedatei von %1 nennt keinen gültigen Ort für das Ergebnis: es wurde nicht zurückgegeben.</source>
        <translation>Le fichier de transfert de %1 n&apos;indique aucun emplacement valide pour le résultat : il n&apos;a pas été renvoyé.</translation>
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
    <message>
        <source>Allgemein</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation>Actions automatiques</translation>
    </message>
    <message>
        <source>Beim Speichern CropWindow anzeigen</source>
        <translation>Afficher la fenêtre de recadrage à l'enregistrement</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Séries d'expositions</translation>
    </message>
    <message>
        <source>Belichtungsspielraum</source>
        <translation>Latitude d'exposition</translation>
    </message>
    <message>
        <source>Berechnung</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Berechnungsmodus</source>
        <translation>Mode de calcul</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Qualité de calcul</translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Éditeur d'images</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Éditeur d'images CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Éditeur d'images LR4</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Éditeur d'images ELE11</translation>
    </message>
    <message>
        <source>Bilddatenbrowser / Stapelverarbeitung</source>
        <translation>Navigateur d'images / traitement par lots</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Afficher la préparation de l'image à l'importation</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Dateiformate</source>
        <translation>Formats de fichier</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Images isolées</translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation>Images résultantes</translation>
    </message>
    <message>
        <source>Externe Bildbearbeitung</source>
        <translation>Retouche d'images externe</translation>
    </message>
    <message>
        <source>Fortschrittsanzeige</source>
        <translation>Affichage de la progression</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>Gamma HDR dans l'affichage de l'image</translation>
    </message>
    <message>
        <source>HDR-Gamma</source>
        <translation>Gamma HDR</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Entrelacé</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Kompressionsstufe der Projektdaten</source>
        <translation>Niveau de compression des données du projet</translation>
    </message>
    <message>
        <source>Körnungs-Engine auf Standardwerte zurücksetzen</source>
        <translation>Réinitialiser le moteur de grain aux valeurs par défaut</translation>
    </message>
    <message>
        <source>Luminanzgewichte</source>
        <translation>Poids de luminance</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>JPEG optimisé</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Programm wählen</source>
        <translation>Choisir un programme</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation>Enregistrer en JPEG progressif</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Schärfen Einstellungen automatisch zurücksetzen</source>
        <translation>Réinitialiser automatiquement les réglages de netteté</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation>Demandes de confirmation</translation>
    </message>
    <message>
        <source>Standardverzeichnisse</source>
        <translation>Dossiers par défaut</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Activer/désactiver les infobulles</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Enregistrer les étapes d'annulation dans les projets</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulation</translation>
    </message>
    <message>
        <source>Undo-Stufen</source>
        <translation>Étapes d'annulation</translation>
    </message>
    <message>
        <source>Verteilung</source>
        <translation>Répartition</translation>
    </message>
    <message>
        <source>Verzeichnis wählen</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Verzeichnisse</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>automatisch die Datenextension hinzufügen</source>
        <translation>ajouter automatiquement l'extension du fichier</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatique</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>point d'annulation automatique avant la peinture sélective</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>point d'annulation automatique avant le développement RAW</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>point d'annulation automatique avant la correction des défauts du capteur</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>illimité</translation>
    </message>
    <message>
        <source>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</source>
        <translation>ouvrir automatiquement le navigateur d'images dans le dernier dossier utilisé</translation>
    </message>
    <message>
        <source>flach</source>
        <translation>plat</translation>
    </message>
    <message>
        <source>genau</source>
        <translation>précis</translation>
    </message>
    <message>
        <source>gewählter Bildbearbeiter</source>
        <translation>éditeur d'images choisi</translation>
    </message>
    <message>
        <source>gut</source>
        <translation>bon</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>im Bilddatenbrowser / Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren</source>
        <translation>activer « inclure les sous-dossiers » dans le navigateur d'images / traitement par lots</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>maximale</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>nombre maximal d'étapes d'annulation</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>espace disque libre minimal</translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation>non compressé</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>nur CPU</source>
        <translation>CPU uniquement</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>compression PNG maximale</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>compression PNG normale</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>compression PNG rapide</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>steil</source>
        <translation>raide</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Die Optionen konnten nicht gespeichert werden und wurden nicht übernommen:</source>
        <translation>Les options n&apos;ont pas pu être enregistrées et n&apos;ont pas été appliquées :</translation>
    </message>
</context>
<context>
    <name>TavPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>Afficher tous les types de filtres</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Filtres de contours</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Filtres de géométrie</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Filtres d'exposition</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Filtres de couleur</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Filtres de lissage</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Filtres artistiques</translation>
    </message>
    <message>
        <source>m_pFilterMaskAct</source>
        <translation>Filtres de masque</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>Seulement les filtres pour panoramas à 360 degrés</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>Masquer tous les types de filtres</translation>
    </message>
</context>
<context>
    <name>TavPostProcessingDockWidget</name>
    <message>
        <source>Finalisieren</source>
        <translation>Finaliser</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Les réglages de finition de l'image : netteté, grain et retouches locales</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>La pile de filtres avec tous les paramètres de chaque filtre</translation>
    </message>
    <message>
        <source>TavPostProcessingDockWidget torvale VERSION_PRAVISEL</source>
        <translation>&lt;b&gt;Post-traitement&lt;/b&gt;&lt;br/&gt;Ici l'image est finalisée : netteté, grain et retouches locales.</translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Parcourir les modes de calque</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Opacité du filtre sur l'image en pourcentage</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Modifier les zones sur lesquelles agit le filtre</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Copier les zones</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Coller les zones</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Supprimer les zones</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Choisir une texture</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>aucun paramètre disponible</translation>
    </message>
    <message>
        <source>Blendmode Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Éclaircir</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Assombrir</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Double intensité</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Cubique</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euclidien</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Fondu</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Négation</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Addition inverse</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Superposition</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Lumière douce</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Lumière crue</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Lumière linéaire</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Lumière vive</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Lumière ponctuelle</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Densité couleur -</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Densité couleur +</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Densité linéaire -</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Densité linéaire +</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Réfléchir</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Étendre la couleur</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Compresser la couleur</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Mélange maximal</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>Division quadratique</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Phénix</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation>Dominance des ombres</translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Dominance des tons moyens</translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation>Dominance des hautes lumières</translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Dominance des gris</translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation>Dominance des couleurs</translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation>Canal rouge</translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation>Canal vert</translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation>Canal bleu</translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation>Sans canal rouge</translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation>Sans canal vert</translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation>Sans canal bleu</translation>
    </message>
    <message>
        <source>nicht verfügbar</source>
        <translation>non disponible</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>actif</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Layer Effekt: </source>
        <translation>Effet de calque : </translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>Filtres choisis</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>Les filtres de la pile actuelle dans l'ordre de leur application</translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation>Activer tous les filtres choisis</translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>Activer tous les filtres jusqu'au filtre sélectionné</translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation>Activer seulement le filtre sélectionné</translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>Désactiver tous les filtres choisis</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Mode panorama à 360 degrés</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Calculer les filtres pour que les bords gauche et droit se rejoignent sans couture</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Affichage du rayon oui/non</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Mappage tonal</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Les filtres de mappage tonal du catalogue</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Filtres de post-traitement</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Tous les autres filtres du catalogue, filtrés par type</translation>
    </message>
    <message>
        <source>alle aktivieren</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Masken Filter</source>
        <translation>Filtres de masque</translation>
    </message>
    <message>
        <source>Kantenfilter</source>
        <translation>Filtres de contours</translation>
    </message>
    <message>
        <source>Geometriefilter</source>
        <translation>Filtres de géométrie</translation>
    </message>
    <message>
        <source>Belichtungsfilter</source>
        <translation>Filtres d'exposition</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Filtres de couleur</translation>
    </message>
    <message>
        <source>Glättungsfilter</source>
        <translation>Filtres de lissage</translation>
    </message>
    <message>
        <source>künstlerische Filter</source>
        <translation>Filtres artistiques</translation>
    </message>
    <message>
        <source>alle deaktivieren</source>
        <translation>Tout masquer</translation>
    </message>
    <message>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation>Rechercher des filtres par nom</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Mode expert</translation>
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
        <translation>Grain argentique</translation>
    </message>
    <message>
        <source>tooltip Natural Grain Engine</source>
        <translation>Ajoute du grain argentique à l'image finie</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Random</source>
        <translation>Nouveau motif aléatoire du grain</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Reset</source>
        <translation>Réinitialiser le grain naturel</translation>
    </message>
    <message>
        <source>Natürliches Filmkorn</source>
        <translation>Grain naturel</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain</source>
        <translation>Activer ou désactiver le grain naturel</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Formbutton</source>
        <translation>Forme des grains</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Iso Slider</source>
        <translation>Intensité du grain en valeur ISO</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Size Slider</source>
        <translation>Taille des grains</translation>
    </message>
    <message>
        <source>Wirkungsbereich</source>
        <translation>Plage tonale</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton vollständig</source>
        <translation>Grain sur toute l'image</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter</source>
        <translation>Grain dans les hautes lumières seulement</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton schatten</source>
        <translation>Grain dans les ombres seulement</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter+schatten</source>
        <translation>Grain dans les hautes lumières et les ombres</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain Reset</source>
        <translation>Réinitialiser le grain fractal</translation>
    </message>
    <message>
        <source>Fraktales Filmkorn</source>
        <translation>Grain fractal</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain</source>
        <translation>Activer ou désactiver le grain fractal</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iso Slider</source>
        <translation>Intensité du grain fractal en valeur ISO</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iteration Slider</source>
        <translation>Finesse du grain fractal</translation>
    </message>
    <message>
        <source>Bildschärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat1</source>
        <translation>Tous les préréglages de netteté</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat2</source>
        <translation>Netteté générale</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat3</source>
        <translation>Supprimer la brume et le brouillard</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat4</source>
        <translation>Réduire le flou de bougé</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat5</source>
        <translation>Accentuer les portraits</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat6</source>
        <translation>Accentuer les paysages</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat7</source>
        <translation>Accentuer les œuvres</translation>
    </message>
    <message>
        <source>Tooltip Sharpen Preset Combobox</source>
        <translation>Choisir un préréglage de netteté</translation>
    </message>
    <message>
        <source>Automatisch einstellen</source>
        <translation>Régler automatiquement</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat1 Auto</source>
        <translation>Régler la netteté selon la photo</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat2 Auto</source>
        <translation>Régler la correction selon la photo</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat3 Auto</source>
        <translation>Régler la netteté du portrait selon la photo</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat Reset</source>
        <translation>Revenir à l'image d'origine</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Methode</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Tooltip SharpenTyp1 Allgemein</source>
        <translation>Netteté générale</translation>
    </message>
    <message>
        <source>Tooltip SharpenTyp2 DeBlur</source>
        <translation>Réduire le flou de bougé</translation>
    </message>
    <message>
        <source>Tooltip SharpenTyp3 Portrait</source>
        <translation>Optimiser le portrait</translation>
    </message>
    <message>
        <source>Schärfen-Farbraum</source>
        <translation>Espace colorimétrique de netteté</translation>
    </message>
    <message>
        <source>Tooltip SchärfenFarbraum Label</source>
        <translation>Quelles couleurs forment la luminosité accentuée</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB Mittelwert</source>
        <translation>Moyenne des couleurs</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB Auge</source>
        <translation>Comme l'œil voit la luminosité</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB weiss</source>
        <translation>Toutes les couleurs à égalité</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB rot</source>
        <translation>Accent sur le rouge</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB orange</source>
        <translation>Accent sur l'orange</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB gelb</source>
        <translation>Accent sur le jaune</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB grun</source>
        <translation>Accent sur le vert</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB cyan</source>
        <translation>Accent sur le cyan</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB blau</source>
        <translation>Accent sur le bleu</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB violett</source>
        <translation>Accent sur le violet</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat1 Reset</source>
        <translation>Réinitialiser la netteté générale</translation>
    </message>
    <message>
        <source>Allgemeine Bildschärfe</source>
        <translation>Netteté générale</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Tooltip SharpenCatTypLum</source>
        <translation>Accentuer la luminosité seulement</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Tooltip SharpenCatTypRGB</source>
        <translation>Accentuer chaque couleur séparément</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Tooltip Cat1 Schärfe Slider</source>
        <translation>Intensité de l'accentuation</translation>
    </message>
    <message>
        <source>Tooltip Cat1 Qualität Slider</source>
        <translation>Qualité de l'accentuation</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Débruiter</translation>
    </message>
    <message>
        <source>Tooltip Cat1 DeNoise Slider</source>
        <translation>Supprimer le bruit pendant l'accentuation</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat2 Reset</source>
        <translation>Réinitialiser la correction du bougé</translation>
    </message>
    <message>
        <source>Verwacklung reduzieren</source>
        <translation>Réduire le flou de bougé</translation>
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
        <translation>Petit bougé, rapide</translation>
    </message>
    <message>
        <source>Tooltip Sharpen PrimeMode 2 Button</source>
        <translation>Bougé moyen</translation>
    </message>
    <message>
        <source>Tooltip Sharpen PrimeMode 3 Button</source>
        <translation>Bougé fort, lent</translation>
    </message>
    <message>
        <source>Korrektur</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Tooltip Cat2 Schärfe Slider</source>
        <translation>Intensité de la correction du bougé</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Tooltip Cat2 Radius Slider</source>
        <translation>Ampleur du bougé</translation>
    </message>
    <message>
        <source>Tooltip Cat2 Quality Slider</source>
        <translation>Qualité de la correction</translation>
    </message>
    <message>
        <source>Feinheit</source>
        <translation>Finesse</translation>
    </message>
    <message>
        <source>Tooltip Cat2 Feinheit Slider</source>
        <translation>Finesse de la correction</translation>
    </message>
    <message>
        <source>Tooltip Cat2 DeNoise Slider</source>
        <translation>Supprimer le bruit pendant la correction</translation>
    </message>
    <message>
        <source>Tooltip HD Farbschutz Button</source>
        <translation>Protéger les couleurs pendant la correction</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat3 Reset</source>
        <translation>Réinitialiser la netteté du portrait</translation>
    </message>
    <message>
        <source>Porträt optimieren</source>
        <translation>Optimiser le portrait</translation>
    </message>
    <message>
        <source>Tooltip Cat3 Schärfe Slider</source>
        <translation>Intensité de la netteté du portrait</translation>
    </message>
    <message>
        <source>Tooltip Cat3 Feinheit Slider</source>
        <translation>Finesse de la netteté du portrait</translation>
    </message>
    <message>
        <source>Tooltip Cat3 DeNoise Slider</source>
        <translation>Lisser la peau et supprimer le bruit</translation>
    </message>
    <message>
        <source>Tooltip SharpenGeneral Reset</source>
        <translation>Réinitialiser les réglages photographiques</translation>
    </message>
    <message>
        <source>Fotografische Einstellungen</source>
        <translation>Réglages photographiques</translation>
    </message>
    <message>
        <source>Dunst entfernen</source>
        <translation>Supprimer la brume</translation>
    </message>
    <message>
        <source>Tooltip Sharpen Dunst Slider</source>
        <translation>Supprimer brume et brouillard de l'image</translation>
    </message>
    <message>
        <source>Brillance</source>
        <translation>Brillance</translation>
    </message>
    <message>
        <source>Tooltip Sharpen Brillance Slider</source>
        <translation>Plus de brillance et de profondeur</translation>
    </message>
    <message>
        <source>Tooltip Sharpen Brightness Slider</source>
        <translation>Éclaircir ou assombrir l'image</translation>
    </message>
    <message>
        <source>Tooltip Sharpen Color Slider</source>
        <translation>Saturation des couleurs de l'image</translation>
    </message>
    <message>
        <source>Struktur</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>Tooltip Sharpen Struktur Slider</source>
        <translation>Accentuer ou lisser les structures fines</translation>
    </message>
    <message>
        <source>ShPr: Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>ShPr: Originalbild-Deblur</source>
        <translation>Image d'origine</translation>
    </message>
    <message>
        <source>ShPr: Originalbild-Allg</source>
        <translation>Image d'origine</translation>
    </message>
    <message>
        <source>ShPr: Originalbild-Portrait</source>
        <translation>Image d'origine</translation>
    </message>
    <message>
        <source>ShPr: Schärfe leicht verbessern</source>
        <translation>Améliorer légèrement la netteté</translation>
    </message>
    <message>
        <source>ShPr: Schärfe verbessern</source>
        <translation>Améliorer la netteté</translation>
    </message>
    <message>
        <source>ShPr: Schärfe stark verbessern</source>
        <translation>Améliorer fortement la netteté</translation>
    </message>
    <message>
        <source>ShPr: Schärfe sehr stark verbessern</source>
        <translation>Améliorer très fortement la netteté</translation>
    </message>
    <message>
        <source>ShPr: farbstarkes Bild schärfen</source>
        <translation>Accentuer une image très colorée</translation>
    </message>
    <message>
        <source>ShPr: leichten Dunst entfernen</source>
        <translation>Supprimer une brume légère</translation>
    </message>
    <message>
        <source>ShPr: deutlichen Dunst entfernen</source>
        <translation>Supprimer une brume nette</translation>
    </message>
    <message>
        <source>ShPr: starken Dunst entfernen</source>
        <translation>Supprimer une forte brume</translation>
    </message>
    <message>
        <source>ShPr: intensiven Dunst entfernen</source>
        <translation>Supprimer une brume intense</translation>
    </message>
    <message>
        <source>ShPr: geringe Verwacklung korrigieren</source>
        <translation>Corriger un léger bougé</translation>
    </message>
    <message>
        <source>ShPr: feine Verwacklung korrigieren</source>
        <translation>Corriger un bougé fin</translation>
    </message>
    <message>
        <source>ShPr: deutliche Verwacklung korrigieren</source>
        <translation>Corriger un bougé net</translation>
    </message>
    <message>
        <source>ShPr: starke Verwacklung korrigieren</source>
        <translation>Corriger un fort bougé</translation>
    </message>
    <message>
        <source>ShPr: intensive Verwacklung korrigieren</source>
        <translation>Corriger un bougé intense</translation>
    </message>
    <message>
        <source>ShPr: maximale Verwacklung korrigieren</source>
        <translation>Corriger un bougé maximal</translation>
    </message>
    <message>
        <source>ShPr: Porträt - geringe Schärfe</source>
        <translation>Portrait - netteté légère</translation>
    </message>
    <message>
        <source>ShPr: Porträt - feine Schärfe</source>
        <translation>Portrait - netteté fine</translation>
    </message>
    <message>
        <source>ShPr: Porträt - deutliche Schärfe</source>
        <translation>Portrait - netteté marquée</translation>
    </message>
    <message>
        <source>ShPr: Porträt - hohe Schärfe</source>
        <translation>Portrait - netteté élevée</translation>
    </message>
    <message>
        <source>ShPr: Porträt - Soft-Look</source>
        <translation>Portrait - rendu doux</translation>
    </message>
    <message>
        <source>ShPr: Porträt - Schwarz-Weiß</source>
        <translation>Portrait - noir et blanc</translation>
    </message>
    <message>
        <source>Korrektur nicht notwendig</source>
        <translation>Correction inutile</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ihr eingeladenes Foto macht einen scharfen Eindruck. Von einer Unschärfekorrektur wird abgeraten, um den Eindruck der Überschärfung zu vermeiden.</source>
        <translation>Votre photo paraît déjà nette. Une correction du flou est déconseillée pour éviter un aspect trop accentué.</translation>
    </message>
    <message>
        <source>Das Foto macht bereits einen brillanten Eindruck. Von einer Dunst &amp; Nebelkorrektur wird abgeraten.</source>
        <translation>La photo paraît déjà éclatante. Une correction de la brume et du brouillard est déconseillée.</translation>
    </message>
    <message>
        <source>HD Farbschutz: aktiv</source>
        <translation>Protection des couleurs HD : active</translation>
    </message>
    <message>
        <source>HD Farbschutz: nicht aktiv</source>
        <translation>Protection des couleurs HD : inactive</translation>
    </message>
    <message>
        <source>Prime Plus aktivieren</source>
        <translation>Activer Prime Plus</translation>
    </message>
    <message>
        <source>Wollen Sie den Prime Plus Modus aktivieren?</source>
        <translation>Voulez-vous activer le mode Prime Plus ?</translation>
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
        <source>Grauwandlung</source>
        <translation>Conversion en niveaux de gris</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Réinitialiser le filtre coloré</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>Aucun filtre coloré (blanc)</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Filtre rouge</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Filtre orange</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Filtre jaune</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Filtre vert</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Filtre cyan</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Filtre bleu</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Filtre violet</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Teinte</translation>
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
        <translation>Teinte du filtre pour la conversion en noir et blanc</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Force du filtre coloré pour la conversion en noir et blanc</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Auteur :</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation>Protection des détails</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Crépuscule</translation>
    </message>
    <message>
        <source>Farbtonungen</source>
        <translation>Virages couleur</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation>Type de film</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>Qualité JPG</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Granulation</translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation>Effet de lumière</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Lumière du jour</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation>Supprimer le virage couleur</translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation>Virage 1 : sépia et bleu</translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation>Virage 2 : bleu et or</translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation>Virage 3 : vert et pourpre</translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation>Virage 4 : cyan et rouge</translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation>Virage 5 : citron vert et violet</translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation>Virage 6 : violet et citron vert</translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation>Virage 7 : jaune et bleu</translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation>Virage 8 : rouge et cyan</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Comparer tous les types de film côte à côte</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Choisissez le type de film dont le rendu est appliqué à l'image</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Appliquer le type de film après les filtres</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Appliquer le type de film avant les filtres</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Aucun type de film</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Autor</source>
        <translation>Auteur de l'animation web</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Title</source>
        <translation>Titre de l'animation web</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Enregistrer l'animation web</translation>
    </message>
    <message>
        <source>Web-Animationen</source>
        <translation>Animations web</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>tooltip ColorTones Angle Slider</source>
        <translation>Teinte du virage</translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>Opacité du virage</translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>Saturation des couleurs du virage</translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Virage de l'image en deux couleurs</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Quantité de grain</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>Intensité du type de film</translation>
    </message>
    <message>
        <source>tooltip Jpg-Qualität</source>
        <translation>Qualité JPG des images de l'animation</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Tone mapping avec la lumière du crépuscule</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Tone mapping avec la lumière de nuit</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Tone mapping avec la lumière du jour</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>Effet de lumière du tone mapping</translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>Protège les détails fins aux contours</translation>
    </message>
    <message>
        <source>tooltip Web-Animation speichern</source>
        <translation>Enregistrer l'animation comme page web</translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation>Animations pour le web</translation>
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
        <translation>Effacer toutes les tendances ?</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Tout désactiver</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Tout activer</translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation>Béton/nuages</translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation>Fleurs</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation>Feuillage d'automne</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>Ciel</translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation>Ciel/nuages</translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation>Bois/pierres</translation>
    </message>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation>Ouvrir la fenêtre de correction</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Rayures/poussières du capteur</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>Lokale Anpassungen öffnen</source>
        <translation>Ouvrir les réglages locaux</translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Assistant d'optimisation</translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation>Type d'optimisation : high key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation>Type d'optimisation : low key</translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation>Type d'optimisation : brillant</translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation>Type d'optimisation : fin</translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Type d'optimisation : couleurs sourdes</translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation>Type d'optimisation : intense</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation>Type d'optimisation : naturel</translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation>Type d'optimisation : doux</translation>
    </message>
    <message>
        <source>RadarWindow Button</source>
        <translation>Vue comparative</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Sable</translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation>Sable/pierres</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation>Neige/nuages</translation>
    </message>
    <message>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation>Voulez-vous effacer toutes les tendances ?</translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation>Assistant de structure</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>Choisir le type d'optimisation</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Effacer toutes les tendances</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Afficher l'image avec chaque type d'optimisation</translation>
    </message>
    <message>
        <source>Tooltip RadarWindow Button</source>
        <translation>Ouvrir la fenêtre de comparaison avec l'image avant et après le post-traitement</translation>
    </message>
    <message>
        <source>Vergleichsansicht</source>
        <translation>Vue comparative</translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation>Eau/ciel</translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation>Nuages/embruns</translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation>Nuages/brouillard</translation>
    </message>
    <message>
        <source>andere</source>
        <translation>autres</translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation>ciel bleu</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation>faible netteté</translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation>couleur faible</translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation>feuillage vert</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation>netteté élevée</translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation>couleur intense</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>lokale Anpassungen</source>
        <translation>Réglages locaux</translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation>netteté moyenne</translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation>couleur normale</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>dynamique optimale</translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation>débruitage optimal</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>clarté optimale</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>netteté optimale</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>tonalité optimale</translation>
    </message>
    <message>
        <source>organisch</source>
        <translation>organique</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>plus faible</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>plus fort</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Activer ou désactiver le débruitage optimal</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Décaler le débruitage par rapport à la proposition</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Activer ou désactiver la dynamique des couleurs optimale</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Décaler la dynamique des couleurs par rapport à la proposition</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Activer ou désactiver la tonalité optimale</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Décaler la tonalité par rapport à la proposition</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Activer ou désactiver la clarté optimale</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Décaler la clarté par rapport à la proposition</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Ouvrir la fenêtre de retrait des rayures et poussières du capteur</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Retirer rayures et poussières du capteur en copiant des zones voisines</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Optimisation automatique de l'image</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Activer toutes les optimisations</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Désactiver toutes les optimisations</translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>Opacité de l'optimisation</translation>
    </message>
    <message>
        <source>tooltip Radar groupBox</source>
        <translation>Loupe : l'image avant et après le post-traitement en pleine résolution autour de la souris. Un clic dessus change la vue.</translation>
    </message>
    <message>
        <source>Lupe fixieren: %1</source>
        <translation>Verrouiller la loupe : %1</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Activer ou désactiver la netteté optimale</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Décaler la netteté par rapport à la proposition</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter</source>
        <translation>Peindre des réglages sur des parties de l'image</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter an/aus</source>
        <translation>Activer ou désactiver les réglages locaux</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Öffnen</source>
        <translation>Ouvrir la fenêtre des réglages locaux</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Activer ou désactiver les corrections de rayures et poussières</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Lissage de la structure détectée</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>Poids de cette classe de structure</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Type de scène : vieille ville</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Type de scène : fleurs</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Type de scène : saturation</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>Mettre les quatre classes à 100%</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Type de scène : luminance</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Type de scène : paysage</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Type de scène : montagnes enneigées</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Type de scène : netteté</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Type de scène : plage</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Type de scène : forêt</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Type de scène : désert</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>Mettre les quatre classes à 0%</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>Aucun type de scène</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Afficher la structure détectée dans l'image</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Classer l'image par type de scène et pondérer ses structures</translation>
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
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TavTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Fenêtre de comparaison</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Séparation verticale : avant à gauche, après à droite</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Séparation horizontale</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Séparation diagonale du haut à droite vers le bas à gauche</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Séparation diagonale du haut à gauche vers le bas à droite</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Échanger les deux images</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Vue de luminance activée/désactivée</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Marquage de luminance : près des seuils, entre eux ou en dehors</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Seuil de luminance inférieur et supérieur ; double-cliquez sur une poignée pour la réinitialiser</translation>
    </message>
</context>
<context>
    <name>TavImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Mode aperçu activé/désactivé</translation>
    </message>
    <message>
        <source>Tooltip DisplayQuality</source>
        <translation>Qualité d'affichage : mise à l'échelle lissée de l'aperçu activée/désactivée</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation>Afficher les pixels écrêtés</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>plus petit</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>plus grand</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Afficher/masquer les fonctions supplémentaires</translation>
    </message>
    <message>
        <source>Belichtungsreihe zuschneiden</source>
        <translation>Recadrer la série d'expositions</translation>
    </message>
    <message>
        <source>horizontal spiegeln COLOR SILVER</source>
        <translation>Miroir horizontal</translation>
    </message>
    <message>
        <source>vertikal spiegeln COLOR SILVER</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>90 Grad nach links drehen COLOR SILVER</source>
        <translation>Pivoter de 90 degrés vers la gauche</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen COLOR SILVER</source>
        <translation>Pivoter de 90 degrés vers la droite</translation>
    </message>
    <message>
        <source>SPEICHERN</source>
        <translation>ENREGISTRER</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>pixels</translation>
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
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Création des vignettes d'aperçu</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>Création de la galerie</translation>
    </message>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation>Veuillez patienter un instant</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>Échap pour annuler</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>Temps de calcul restant</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>Activer tous les filtres choisis</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>Activer tous les filtres jusqu'à celui-ci</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>Activer uniquement ce filtre</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>Désactiver tous les filtres choisis</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>TavPresetsDockWidget</name>
    <message>
        <source>Preset Title</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>Surréaliste</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Künstlerisch</source>
        <translation>Artistique</translation>
    </message>
    <message>
        <source>Tooltip PP Preset Suchfilter</source>
        <translation>Rechercher les préréglages par nom ou mot-clé</translation>
    </message>
    <message>
        <source>Tooltip PP Preset SearchTag Combobox</source>
        <translation>Choisir un mot-clé</translation>
    </message>
    <message>
        <source>SearchTag Benutzer</source>
        <translation>Recherche libre</translation>
    </message>
    <message>
        <source>SearchTag leer</source>
        <translation>Tous les mots-clés</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Cliquez pour appliquer ce préréglage</translation>
    </message>
    <message>
        <source>TavPresetsDockWidget torvale</source>
        <translation>Préréglages : choisissez une vignette pour appliquer sa pile de filtres à l'image. Filtrez la liste avec la recherche ou un mot-clé.</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Erreur critique</translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation>Aucun préréglage de post-traitement trouvé ! Veuillez réinstaller...</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Leere Auswahl</source>
        <translation>Sélection vide</translation>
    </message>
    <message>
        <source>Aktuell sind keine Voreinstellungen ausgewählt</source>
        <translation>Aucun préréglage n'est sélectionné actuellement</translation>
    </message>
    <message>
        <source>Viele Bilder zur Berechnung</source>
        <translation>Beaucoup d'images à calculer</translation>
    </message>
    <message>
        <source>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</source>
        <translation>Un très grand nombre de préréglages sont actifs pour le navigateur. Voulez-vous vraiment tous les calculer ?</translation>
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
        <source>Soll die Berechnung der Vorschaubilder wirklich abgebrochen werden?</source>
        <translation>Voulez-vous vraiment annuler le calcul des aperçus ?</translation>
    </message>
    <message>
        <source>Die Datei "%1" konnte nicht geschrieben, umbenannt oder gelöscht werden.</source>
        <translation>Impossible d'écrire, de renommer ou de supprimer le fichier « %1 ».</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copier le préréglage</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Importer des préréglages</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Exporter le préréglage</translation>
    </message>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Combiner des préréglages</translation>
    </message>
    <message>
        <source>Variantenbrowser</source>
        <translation>Navigateur de variantes</translation>
    </message>
    <message>
        <source>HTML-Galerie erstellen</source>
        <translation>Créer une galerie HTML</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>Préréglages importés :</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Préréglages déjà présents :</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Préréglages incompatibles :</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Préréglages défectueux :</translation>
    </message>
    <message>
        <source>Zu Addons gehörende Presets:</source>
        <translation>Préréglages appartenant à des modules :</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Importation de préréglages</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MonPreglage</translation>
    </message>
    <message>
        <source>created with</source>
        <translation>créé avec</translation>
    </message>
    <message>
        <source>Berechnung abbrechen?</source>
        <translation>Annuler le calcul ?</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>Es ist kein Bild geladen.</source>
        <translation>Aucune image n'est chargée.</translation>
    </message>
    <message>
        <source>Vorschaumodus?</source>
        <translation>Mode aperçu ?</translation>
    </message>
    <message>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation>Créer la galerie à la taille d'aperçu ?</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Originalbild</source>
        <translation>Image originale</translation>
    </message>
    <message>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation>Voulez-vous vraiment annuler le calcul de la galerie ?</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Appareil</translation>
    </message>
</context>
<context>
    <name>TavPresetGroupBox</name>
    <message>
        <source>Duplizieren</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation>Réinitialiser le préréglage</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung "%1" wirklich zurückgesetzt werden?</source>
        <translation>Voulez-vous vraiment réinitialiser le préréglage « %1 » ?</translation>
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
        <source>Voreinstellung kopieren</source>
        <translation>Copier le préréglage</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>Renommer le préréglage</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Saisissez un nouveau nom :</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung "%1" wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer le préréglage « %1 » ?</translation>
    </message>
    <message>
        <source>Die Datei "%1" konnte nicht geschrieben werden.</source>
        <translation>Impossible d'écrire le fichier « %1 ».</translation>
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
        <translation>Navigateur de variantes</translation>
    </message>
    <message>
        <source>Varianten-Browser</source>
        <translation>Navigateur de variantes</translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation>Fermer le navigateur</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Ferme le navigateur sans choix</translation>
    </message>
</context>
<context>
    <name>TavPresetCombineWindow</name>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Combiner des préréglages</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>Préréglage A</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Préréglage A appliqué à l'image actuelle</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Préréglage B</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Préréglage B appliqué à l'image actuelle</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>La combinaison : les filtres de A suivis de ceux de B</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Additionner</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Combiner</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Combiner les préréglages</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Annuler la combinaison</translation>
    </message>
    <message>
        <source>TavPresetCombineWindow Addition</source>
        <translation>Choisissez deux préréglages, A et B. Le nouveau préréglage applique les filtres de A puis ceux de B. Confirmez avec « Combiner » et donnez-lui un nom ; il est conservé comme préréglage utilisateur.</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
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
        <translation>Vue partagée : original à gauche, résultat à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Vue partagée : résultat à gauche, original à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Côte à côte : original à gauche, résultat à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Côte à côte : résultat à gauche, original à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Afficher la vue d'ensemble de toute l'image</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Loupe sous la souris</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Loupe centrée sur la souris</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Loupe à côté de la souris</translation>
    </message>
</context>
<context>
    <name>CSuRe_InfoAera</name>
    <message>
        <source>Compare Window Processed Image FAMILY_TORVALE</source>
        <translation>Image traitée</translation>
    </message>
    <message>
        <source>Compare Window Original Image FAMILY_TORVALE</source>
        <translation>Image originale</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Compare Window Accept</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Compare Window Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept</source>
        <translation>Fermer la vue de comparaison</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard</source>
        <translation>Fermer la vue de comparaison et abandonner</translation>
    </message>
</context>
<context>
    <name>TavTimelineDockWidget</name>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Charger ce point d'annulation</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Supprimer ce point d'annulation</translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation>entrée d'annulation</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>entrées d'annulation</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>disponibles</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Supprimer un point d'annulation</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer ce point d'annulation ?</translation>
    </message>
    <message>
        <source>Der Undo-Punkt konnte nicht gelöscht werden. Die Timeline bleibt unverändert.</source>
        <translation>Le point d'annulation n'a pas pu être supprimé. La chronologie reste inchangée.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <source>Undo-Punkt laden</source>
        <translation>Charger un point d'annulation</translation>
    </message>
    <message>
        <source>Die letzte Änderung ist in keinem Undo-Punkt gesichert. Soll sie vor dem Laden als Undo-Punkt gesichert werden?</source>
        <translation>La dernière modification n'est conservée dans aucun point d'annulation. La conserver comme point d'annulation avant le chargement ?</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation>Lecteur de séquence</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Lire en aller-retour</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Lire vers l'avant</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Lire vers l'arrière</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Lire ou mettre en pause</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
</context>
<context>
    <name>CSePlTopControls</name>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Fondu entre images voisines</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Pondération</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>Force de la pondération de chaque pixel par son poids de fusion</translation>
    </message>
</context>
<context>
    <name>CSePlBottomControls</name>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Revenir aux réglages par défaut</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Fermer le lecteur de séquence</translation>
    </message>
</context>
<context>
    <name>TavPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Visionneuse de panoramas</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Revenir à la vue de départ</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Inverser le sens vertical du glissement</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Inverser le sens horizontal du glissement</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Regarder autour automatiquement</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Quitter la visionneuse de panoramas</translation>
    </message>
</context>
<context>
    <name>TavAboutWindow</name>
    <message>
        <source>About Legal Text</source>
        <translation>© TORVALE. Tous droits réservés.&lt;br/&gt;Site web : &lt;a href="CODE_HOMEPAGEURL"&gt;CODE_HOMEPAGEURL&lt;/a&gt;&lt;/H4&gt;</translation>
    </message>
    <message>
        <source>Über Torvale Quorvels</source>
        <translation>À propos de Torvale Quorvels</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>About credits Liste</source>
        <translation>Ce programme utilise : Qt 6, FreeImage, Exiv2, OpenCL et PoCL.</translation>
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
        <translation>Fermer la fenêtre</translation>
    </message>
</context>
<context>
    <name>TavExifDockwidget</name>
    <message>
        <source>GPS auf Google Maps öffnen</source>
        <translation>Ouvrir la position GPS sur la carte</translation>
    </message>
    <message>
        <source>tooltip GPS auf Google Maps öffnen</source>
        <translation>Affiche sur une carte dans le navigateur l'endroit de la prise de vue</translation>
    </message>
</context>
<context>
    <name>TavGradientWindow</name>
    <message>
        <source>Select a Gradient Preset</source>
        <translation>Choisir un dégradé prédéfini</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Choisir ce dégradé</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Fermer la fenêtre</translation>
    </message>
</context>
<context>
    <name>TavHistogramDockWidget</name>
    <message>
        <source>Luminanz</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Affiche la répartition de la luminance</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Affiche la répartition du canal rouge</translation>
    </message>
    <message>
        <source>G</source>
        <translation>V</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Affiche la répartition du canal vert</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Affiche la répartition du canal bleu</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>cumulatif</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Affiche la répartition cumulée</translation>
    </message>
</context>
<context>
    <name>TavHistoryView</name>
    <message>
        <source>Datei nicht gefunden: verschoben oder gelöscht</source>
        <translation>Fichier introuvable : déplacé ou supprimé</translation>
    </message>
    <message>
        <source>History Viewer</source>
        <translation>Visionneuse d'historique</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>tooltip Histoyview ImageButton</source>
        <translation>Affiche les images chargées récemment</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>tooltip Histoyview ProjectButton</source>
        <translation>Affiche les projets enregistrés récemment</translation>
    </message>
    <message>
        <source>Tooltip History Daysback</source>
        <translation>Période des entrées affichées</translation>
    </message>
    <message>
        <source>heute</source>
        <translation>aujourd'hui</translation>
    </message>
    <message>
        <source>1 Woche</source>
        <translation>1 semaine</translation>
    </message>
    <message>
        <source>1 Monat</source>
        <translation>1 mois</translation>
    </message>
    <message>
        <source>3 Monate</source>
        <translation>3 mois</translation>
    </message>
    <message>
        <source>1 Jahr</source>
        <translation>1 an</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>toutes</translation>
    </message>
    <message>
        <source>History löschen</source>
        <translation>Effacer l'historique</translation>
    </message>
    <message>
        <source>tooltip History löschen</source>
        <translation>Supprime toutes les entrées de l'historique</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>tooltip History automatisch</source>
        <translation>Parcourt automatiquement toutes les entrées</translation>
    </message>
    <message>
        <source>History Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Historyview verlassen</source>
        <translation>Ferme l'historique sans choix</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>mégapixels</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation>Ajouté</translation>
    </message>
    <message>
        <source>keine Einträge gefunden</source>
        <translation>aucune entrée trouvée</translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation>Effacer l'historique ?</translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>Voulez-vous supprimer définitivement toutes les entrées de l'historique ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>TavStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Personnaliser le style de l'interface</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Personnaliser le style</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Cliquez ou faites glisser pour choisir la couleur de base</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>La couleur de base choisie</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>thème clair</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Couleurs plus claires pour une interface claire</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>thème arrondi</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Coins arrondis pour les boutons et les cadres</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Applique la couleur choisie</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Ferme la fenêtre sans modification</translation>
    </message>
</context>
<context>
    <name>TavTMStyleWindow</name>
    <message>
        <source>Select a TMStyle Preset</source>
        <translation>Choisir un style HDR</translation>
    </message>
    <message>
        <source>Welchen HDR-Stil bevorzugen Sie?</source>
        <translation>Quel style HDR préférez-vous ?</translation>
    </message>
    <message>
        <source>TMStyle 1 Name</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>TMStyle 2 Name</source>
        <translation>Équilibré</translation>
    </message>
    <message>
        <source>TMStyle 3 Name</source>
        <translation>Vif</translation>
    </message>
    <message>
        <source>TMStyle 4 Name</source>
        <translation>Dramatique</translation>
    </message>
    <message>
        <source>TMStyle 5 Name</source>
        <translation>Artistique</translation>
    </message>
    <message>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <translation>Choisir ce style HDR</translation>
    </message>
</context>
<context>
    <name>TavWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Toujours afficher cette fenêtre</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Die Einstellung des Willkommensfensters konnte nicht gespeichert werden:</source>
        <translation>Le réglage de la fenêtre de bienvenue n&apos;a pas pu être enregistré :</translation>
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
        <translation>Enregistrer la courbe</translation>
    </message>
    <message>
        <source>Die Kurve konnte nicht gespeichert werden:</source>
        <translation>La courbe n’a pas pu être enregistrée :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>eigene Kurve</source>
        <translation>courbe personnalisée</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linéaire</translation>
    </message>
    <message>
        <source>überbelichtet</source>
        <translation>surexposée</translation>
    </message>
    <message>
        <source>unterbelichtet</source>
        <translation>sous-exposée</translation>
    </message>
    <message>
        <source>komprimieren</source>
        <translation>compresser</translation>
    </message>
    <message>
        <source>spreizen</source>
        <translation>étendre</translation>
    </message>
    <message>
        <source>stark komprimieren</source>
        <translation>compresser fortement</translation>
    </message>
    <message>
        <source>überspreizen</source>
        <translation>surétendre</translation>
    </message>
    <message>
        <source>helle Lichter</source>
        <translation>hautes lumières claires</translation>
    </message>
    <message>
        <source>tiefe Schatten</source>
        <translation>ombres profondes</translation>
    </message>
    <message>
        <source>Artwork</source>
        <translation>Artistique</translation>
    </message>
    <message>
        <source>invertiert</source>
        <translation>inversée</translation>
    </message>
    <message>
        <source>gleichmäßig</source>
        <translation>uniforme</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>hautes lumières</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>tons moyens</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>ombres</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>extrêmes</translation>
    </message>
    <message>
        <source>ansteigend</source>
        <translation>croissante</translation>
    </message>
    <message>
        <source>Extreme ausnehmen</source>
        <translation>exclure les extrêmes</translation>
    </message>
    <message>
        <source>Lichter schützen</source>
        <translation>protéger les hautes lumières</translation>
    </message>
    <message>
        <source>Schatten schützen</source>
        <translation>protéger les ombres</translation>
    </message>
    <message>
        <source>Lichter und Schatten schützen</source>
        <translation>protéger hautes lumières et ombres</translation>
    </message>
    <message>
        <source>zentriert</source>
        <translation>centrée</translation>
    </message>
    <message>
        <source>eSplGradation custom</source>
        <translation>courbe personnalisée</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>linéaire</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>surexposée</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>sous-exposée</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>compresser</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>étendre</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>compresser fortement</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>surétendre</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>hautes lumières claires</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>ombres profondes</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>Artistique</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>inversée</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>courbe personnalisée</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>uniforme</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>hautes lumières</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>tons moyens</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>ombres</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>extrêmes</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>croissante</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>exclure les extrêmes</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>protéger les hautes lumières</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>protéger les ombres</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>protéger hautes lumières et ombres</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>centrée</translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation>Prélever une couleur dans l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Choisir la position dans l&apos;image</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Copier la courbe</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Coller la courbe copiée</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Enregistrer la courbe dans un fichier</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Charger une courbe depuis un fichier</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Folgende Einstellungsdateien konnten nicht geschrieben werden:</source>
        <translation>Les fichiers de paramètres suivants n&apos;ont pas pu être écrits :</translation>
    </message>
</context>
<context>
    <name>HandOver</name>
    <message>
        <source>Das Programm läuft bereits, hat die Übergabe aber nicht angenommen.</source>
        <translation>Le programme est déjà lancé, mais n&apos;a pas accepté la transmission.</translation>
    </message>
    <message>
        <source>Das Programm läuft bereits: die Datei wurde an sein Fenster übergeben.</source>
        <translation>Le programme est déjà lancé : le fichier a été transmis à sa fenêtre.</translation>
    </message>
    <message>
        <source>Das Programm läuft bereits: sein Fenster wurde benachrichtigt.</source>
        <translation>Le programme est déjà lancé : sa fenêtre a été avertie.</translation>
    </message>
    <message>
        <source>Es zeigt sein Fenster auf der Anzeige %1.</source>
        <translation>Il affiche sa fenêtre sur l&apos;écran %1.</translation>
    </message>
</context>
<context>
    <name>TavShortcutWindow</name>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Aperçu des raccourcis clavier</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Ouvrir la liste des raccourcis sous forme de page HTML dans le navigateur</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Fermer cette fenêtre</translation>
    </message>
    <message>
        <source>Category [Menu]</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>Vue de l&apos;image</translation>
    </message>
    <message>
        <source>Category [RawModule]</source>
        <translation>Module RAW</translation>
    </message>
    <message>
        <source>Category [HistoryViewer]</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Category [SelectivePainter]</source>
        <translation>Peinture sélective</translation>
    </message>
    <message>
        <source>Category [StencilPainter]</source>
        <translation>Pochoirs</translation>
    </message>
    <message>
        <source>Category [CropWindow]</source>
        <translation>Recadrage</translation>
    </message>
    <message>
        <source>[Menu]helpAct</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>[Menu]htmlhelpAct</source>
        <translation>Manuel (HTML)</translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Ouvrir un projet...</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Enregistrer le projet sous...</translation>
    </message>
    <message>
        <source>[Menu]loadImageAct</source>
        <translation>Charger une image...</translation>
    </message>
    <message>
        <source>[Menu]loadExposureLatitudeAct</source>
        <translation>Charger une série d&apos;expositions...</translation>
    </message>
    <message>
        <source>[Menu]saveResultImageAct</source>
        <translation>Enregistrer l&apos;image finale...</translation>
    </message>
    <message>
        <source>[Menu]printResultImageAct</source>
        <translation>Imprimer l&apos;image finale...</translation>
    </message>
    <message>
        <source>[Menu]clipboardResultImageAct</source>
        <translation>Copier l&apos;image finale dans le presse-papiers...</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Ouvrir l&apos;image finale dans une autre application</translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Exporter une série d&apos;expositions...</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Définir un point d&apos;annulation</translation>
    </message>
    <message>
        <source>[Menu]getUndoAct</source>
        <translation>Restaurer le point d&apos;annulation</translation>
    </message>
    <message>
        <source>[Menu]timelineWindowAct</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>[Menu]rawModuleAct</source>
        <translation>Fenêtre de réglages RAW</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Mappage tonal/Post-traitement</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>Développement RAW...</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Réinitialiser les fenêtres</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>[Menu]batchProcessingAct</source>
        <translation>Traitement par lots...</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Site web de Torvale Quorvels</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>À propos de Torvale Quorvels...</translation>
    </message>
    <message>
        <source>[Menu]showExifAct</source>
        <translation>Informations Exif</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Afficher/masquer l&apos;interface</translation>
    </message>
    <message>
        <source>[Menu]frameColorAct</source>
        <translation>Changer la couleur du cadre</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[RawModule]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[RawModule]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[Other]zoomFitToScreen</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Taille réelle (1:1)</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoom1To1</source>
        <translation>Taille réelle (1:1)</translation>
    </message>
    <message>
        <source>[Other]magnifierLock</source>
        <translation>Verrouiller la loupe</translation>
    </message>
    <message>
        <source>[HistoryViewer]previousPage</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>[HistoryViewer]nextPage</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>[HistoryViewer]toStart</source>
        <translation>Première entrée</translation>
    </message>
    <message>
        <source>[HistoryViewer]toEnd</source>
        <translation>Dernière entrée</translation>
    </message>
    <message>
        <source>[HistoryViewer]toPrev</source>
        <translation>Entrée précédente</translation>
    </message>
    <message>
        <source>[HistoryViewer]toNext</source>
        <translation>Entrée suivante</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAdd</source>
        <translation>Peindre : ajouter</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAddClip</source>
        <translation>Peindre : ajouter jusqu&apos;au bord</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtract</source>
        <translation>Peindre : retirer</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtractClip</source>
        <translation>Peindre : retirer jusqu&apos;au bord</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSmooth</source>
        <translation>Peindre : lisser</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModePick</source>
        <translation>Prélever une couleur</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeFill</source>
        <translation>Remplir la zone</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeFill</source>
        <translation>Pinceau : plein</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeRaycast</source>
        <translation>Pinceau : recherche par rayons</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizeMinusB</source>
        <translation>Pinceau plus petit</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizePlusB</source>
        <translation>Pinceau plus grand</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityMinus</source>
        <translation>Diminuer l&apos;opacité</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityPlus</source>
        <translation>Augmenter l&apos;opacité</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectMinus</source>
        <translation>Diminuer la détection des bords</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectPlus</source>
        <translation>Augmenter la détection des bords</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessMinus</source>
        <translation>Diminuer la douceur</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessPlus</source>
        <translation>Augmenter la douceur</translation>
    </message>
    <message>
        <source>[SelectivePainter]undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>[SelectivePainter]toggleMaskOpacity</source>
        <translation>Basculer l&apos;opacité du masque</translation>
    </message>
    <message>
        <source>[StencilPainter]moveLeft</source>
        <translation>Déplacer vers la gauche</translation>
    </message>
    <message>
        <source>[StencilPainter]moveRight</source>
        <translation>Déplacer vers la droite</translation>
    </message>
    <message>
        <source>[StencilPainter]moveUp</source>
        <translation>Déplacer vers le haut</translation>
    </message>
    <message>
        <source>[StencilPainter]moveDown</source>
        <translation>Déplacer vers le bas</translation>
    </message>
    <message>
        <source>[StencilPainter]selectPrevious</source>
        <translation>Sélectionner le pochoir précédent</translation>
    </message>
    <message>
        <source>[StencilPainter]selectNext</source>
        <translation>Sélectionner le pochoir suivant</translation>
    </message>
    <message>
        <source>[StencilPainter]enableStencils</source>
        <translation>Pochoirs activés/désactivés</translation>
    </message>
    <message>
        <source>[StencilPainter]newStencil</source>
        <translation>Nouveau pochoir</translation>
    </message>
    <message>
        <source>[StencilPainter]deleteSelected</source>
        <translation>Supprimer le pochoir sélectionné</translation>
    </message>
    <message>
        <source>[StencilPainter]sizePlus</source>
        <translation>Pochoir plus grand</translation>
    </message>
    <message>
        <source>[StencilPainter]sizeMinus</source>
        <translation>Pochoir plus petit</translation>
    </message>
    <message>
        <source>[CropWindow]moveLeft</source>
        <translation>Déplacer le cadrage vers la gauche</translation>
    </message>
    <message>
        <source>[CropWindow]moveRight</source>
        <translation>Déplacer le cadrage vers la droite</translation>
    </message>
    <message>
        <source>[CropWindow]moveUp</source>
        <translation>Déplacer le cadrage vers le haut</translation>
    </message>
    <message>
        <source>[CropWindow]moveDown</source>
        <translation>Déplacer le cadrage vers le bas</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Page préc.</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Page suiv.</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Flèche haut</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Flèche bas</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Flèche gauche</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Flèche droite</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Maj</translation>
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
        <translation>Suppr</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>Fin</translation>
    </message>
</context>
<context>
    <name>CCropTopControls</name>
    <message>
        <source>ItemDesc_Aspect_Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB_Fixed</source>
        <translation>Proportions de l&apos;image</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB</source>
        <translation>Rapport personnalisé A:B</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Kleinst</source>
        <translation>Moyen format 4,5 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Klassisch</source>
        <translation>Moyen format 6 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Rechteckig</source>
        <translation>Moyen format 6 x 7</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Gross</source>
        <translation>Moyen format 6 x 9</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Pocket_Film</source>
        <translation>Film Pocket</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Instamatic_Filme</source>
        <translation>Film Instamatic</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Kleinbild_Halbformate</source>
        <translation>Demi-format 24 x 36</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Minox_Filme</source>
        <translation>Film Minox</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Portraet</source>
        <translation>Portrait</translation>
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
        <translation>Nombre d&apos;or</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte</source>
        <translation>Carte postale</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_Gross</source>
        <translation>Grande carte postale</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US</source>
        <translation>Carte postale US</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US_Gross</source>
        <translation>Grande carte postale US</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Monitor</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>(hoch)</source>
        <translation>(portrait)</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset Aspect Ratio</source>
        <translation>Réinitialiser la sélection</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio</source>
        <translation>Proportions du recadrage</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value A</source>
        <translation>Largeur A du rapport personnalisé</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value B</source>
        <translation>Hauteur B du rapport personnalisé</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines None</source>
        <translation>Aucune ligne d&apos;aide</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenerSchnitt</source>
        <translation>Lignes d&apos;aide au nombre d&apos;or</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines Drittel</source>
        <translation>Lignes d&apos;aide de la règle des tiers</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral</source>
        <translation>Spirale d&apos;or</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Marking</source>
        <translation>Marquer le centre</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipX</source>
        <translation>Retourner la spirale horizontalement</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipY</source>
        <translation>Retourner la spirale verticalement</translation>
    </message>
</context>
<context>
    <name>CCropSubtitleControls</name>
    <message>
        <source>Texteingabe</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Texte inscrit dans l&apos;image enregistrée</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Légende sur un bandeau sombre</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Petit texte</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Texte normal</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Grand texte</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Légende en bas</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Légende en haut</translation>
    </message>
</context>
<context>
    <name>CCropBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Réinitialiser le recadrage, les proportions et la légende</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Enregistrer l&apos;image avec ce recadrage et cette légende</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Recadrer les images sur cette sélection</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Ne pas recadrer les images</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>Crop Window Title</source>
        <translation>Recadrer</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Recadrer les images</translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Klare Linien</source>
        <translation>Lignes nettes</translation>
    </message>
    <message>
        <source>Struktur betonen</source>
        <translation>Accentuer la structure</translation>
    </message>
    <message>
        <source>Stadt bei Nacht</source>
        <translation>Ville la nuit</translation>
    </message>
    <message>
        <source>Kühle Moderne</source>
        <translation>Moderne froid</translation>
    </message>
    <message>
        <source>Schwarzweiß klassisch</source>
        <translation>Noir et blanc classique</translation>
    </message>
    <message>
        <source>Schwarzweiß Rotfilter</source>
        <translation>Noir et blanc filtre rouge</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sépia</translation>
    </message>
    <message>
        <source>Vintage</source>
        <translation>Vintage</translation>
    </message>
    <message>
        <source>Farbstich Cyan</source>
        <translation>Dominante cyan</translation>
    </message>
    <message>
        <source>Kino</source>
        <translation>Cinéma</translation>
    </message>
    <message>
        <source>Klare Sicht</source>
        <translation>Vue dégagée</translation>
    </message>
    <message>
        <source>Lokaler Kontrast</source>
        <translation>Contraste local</translation>
    </message>
    <message>
        <source>Himmel retten</source>
        <translation>Sauver le ciel</translation>
    </message>
    <message>
        <source>Goldenes Licht</source>
        <translation>Lumière dorée</translation>
    </message>
    <message>
        <source>Dynamische Landschaft</source>
        <translation>Paysage dynamique</translation>
    </message>
    <message>
        <source>Sanft schärfen</source>
        <translation>Accentuer en douceur</translation>
    </message>
    <message>
        <source>Schärfen mittel</source>
        <translation>Accentuation moyenne</translation>
    </message>
    <message>
        <source>Kräftig schärfen</source>
        <translation>Accentuer fortement</translation>
    </message>
    <message>
        <source>Unschärfe mindern</source>
        <translation>Réduire le flou</translation>
    </message>
    <message>
        <source>Verwackelt retten</source>
        <translation>Sauver une photo bougée</translation>
    </message>
    <message>
        <source>Leicht entrauschen</source>
        <translation>Débruiter légèrement</translation>
    </message>
    <message>
        <source>Stark entrauschen</source>
        <translation>Débruiter fortement</translation>
    </message>
    <message>
        <source>Entrauschen und schärfen</source>
        <translation>Débruiter et accentuer</translation>
    </message>
    <message>
        <source>Automatische Tonwerte</source>
        <translation>Tons automatiques</translation>
    </message>
    <message>
        <source>Wärmer</source>
        <translation>Plus chaud</translation>
    </message>
    <message>
        <source>Kühler</source>
        <translation>Plus froid</translation>
    </message>
    <message>
        <source>Weiche Haut</source>
        <translation>Peau douce</translation>
    </message>
    <message>
        <source>Warmes Portrait</source>
        <translation>Portrait chaud</translation>
    </message>
    <message>
        <source>Spotlicht</source>
        <translation>Projecteur</translation>
    </message>
    <message>
        <source>Portrait Schwarzweiß</source>
        <translation>Portrait noir et blanc</translation>
    </message>
    <message>
        <source>Helles Portrait</source>
        <translation>Portrait lumineux</translation>
    </message>
    <message>
        <source>Dramatisch</source>
        <translation>Dramatique</translation>
    </message>
    <message>
        <source>Traumlicht</source>
        <translation>Lumière de rêve</translation>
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
        <translation>Architecture, netteté</translation>
    </message>
    <message>
        <source>Struktur, Details</source>
        <translation>Structure, détails</translation>
    </message>
    <message>
        <source>Nacht, Entrauschen</source>
        <translation>Nuit, débruitage</translation>
    </message>
    <message>
        <source>Kühl, Farbfilter</source>
        <translation>Froid, filtre de couleur</translation>
    </message>
    <message>
        <source>Schwarzweiß, klassisch</source>
        <translation>Noir et blanc, classique</translation>
    </message>
    <message>
        <source>Schwarzweiß, Rotfilter</source>
        <translation>Noir et blanc, filtre rouge</translation>
    </message>
    <message>
        <source>Foto-Stil, Sepia</source>
        <translation>Style photo, sépia</translation>
    </message>
    <message>
        <source>Foto-Stil, Vintage</source>
        <translation>Style photo, vintage</translation>
    </message>
    <message>
        <source>Foto-Stil, Cross</source>
        <translation>Style photo, croisé</translation>
    </message>
    <message>
        <source>Filmlook, Künstlerisch</source>
        <translation>Look cinéma, artistique</translation>
    </message>
    <message>
        <source>Dunst, Landschaft</source>
        <translation>Brume, paysage</translation>
    </message>
    <message>
        <source>Lokaler Kontrast, Details</source>
        <translation>Contraste local, détails</translation>
    </message>
    <message>
        <source>Lichter, Himmel</source>
        <translation>Hautes lumières, ciel</translation>
    </message>
    <message>
        <source>Abendlicht, Farbtemperatur</source>
        <translation>Lumière du soir, température de couleur</translation>
    </message>
    <message>
        <source>Dynamik, Tonwerte</source>
        <translation>Dynamique, tons</translation>
    </message>
    <message>
        <source>Schärfen, leicht</source>
        <translation>Netteté, légère</translation>
    </message>
    <message>
        <source>Schärfen, mittel</source>
        <translation>Netteté, moyenne</translation>
    </message>
    <message>
        <source>Schärfen, kräftig</source>
        <translation>Netteté, forte</translation>
    </message>
    <message>
        <source>Entfalten, Unschärfe</source>
        <translation>Déconvolution, flou</translation>
    </message>
    <message>
        <source>Verwacklung, Entfalten</source>
        <translation>Flou de bougé, déconvolution</translation>
    </message>
    <message>
        <source>Entrauschen, leicht</source>
        <translation>Débruitage, léger</translation>
    </message>
    <message>
        <source>Entrauschen, kräftig</source>
        <translation>Débruitage, fort</translation>
    </message>
    <message>
        <source>Entrauschen, Schärfen</source>
        <translation>Débruitage, netteté</translation>
    </message>
    <message>
        <source>Tonwerte, automatisch</source>
        <translation>Tons, automatique</translation>
    </message>
    <message>
        <source>Weißabgleich, Farbtemperatur</source>
        <translation>Balance des blancs, température de couleur</translation>
    </message>
    <message>
        <source>Portrait, Haut</source>
        <translation>Portrait, peau</translation>
    </message>
    <message>
        <source>Portrait, warm</source>
        <translation>Portrait, chaud</translation>
    </message>
    <message>
        <source>Portrait, Vignette</source>
        <translation>Portrait, vignette</translation>
    </message>
    <message>
        <source>Schwarzweiß, Portrait</source>
        <translation>Noir et blanc, portrait</translation>
    </message>
    <message>
        <source>Portrait, hell</source>
        <translation>Portrait, lumineux</translation>
    </message>
    <message>
        <source>Dramatik, Tonwerte</source>
        <translation>Dramatique, tons</translation>
    </message>
    <message>
        <source>Traum, weich</source>
        <translation>Rêve, doux</translation>
    </message>
    <message>
        <source>Filmlook, Bleach</source>
        <translation>Look cinéma, bleach</translation>
    </message>
</context>
<context>
    <name>TavExposureDockWidget</name>
    <message>
        <source>HDR WeightPresets</source>
        <translation>Préréglages de poids HDR</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Mode de calcul des poids globaux de toutes les expositions.</translation>
    </message>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Poids personnalisés</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Poids égaux</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>Par luminance</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>Par congruence</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>Par luminance et congruence</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Inclure cette exposition dans la fusion ou l&apos;exclure.</translation>
    </message>
    <message>
        <source>TavExposureDockWidget torvale</source>
        <translation>&lt;b&gt;Série d&apos;expositions&lt;/b&gt;&lt;br&gt;Affiche l&apos;exposition de la série avec sa carte de poids. Cliquez sur une vignette pour l&apos;afficher ; un second clic revient à l&apos;image fusionnée.</translation>
    </message>
    <message>
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>Série d&apos;expositions avec %n image(s)</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Série d&apos;expositions</translation>
    </message>
</context>
<context>
    <name>TavExposureGroupBox</name>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>L&apos;exposition. Cliquez pour l&apos;afficher dans l&apos;aperçu.</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>La carte de poids de l&apos;exposition. Cliquez pour l&apos;afficher.</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maître</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Synthétique</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Créer une exposition synthétique à partir du maître.</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Retirer cette image de la série.</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Poids global</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>Importance de cette exposition dans la fusion.</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Valeur d&apos;exposition</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Assombrit ou éclaircit l&apos;exposition.</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>TavOperatorDockWidget</name>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Douceur du mélange des expositions.</translation>
    </message>
    <message>
        <source>TavOperatorDockWidget torvale</source>
        <translation>&lt;b&gt;Algorithmes HDR&lt;/b&gt;&lt;br&gt;Choisissez le préréglage HDR avec lequel les expositions sont fusionnées.</translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation>Méthode HDR</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>Mode de fusion des expositions.</translation>
    </message>
    <message>
        <source>tooltip 32-Bit HDR</source>
        <translation>Fusion discrète (HDR 32 bits).</translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>Fusion intégrale (ultra HDR 64 bits).</translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation>Scénario</translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation>Métrique : lumière du jour</translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation>Métrique : paysage</translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation>Métrique : heure bleue</translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation>Métrique : architecture</translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation>Métrique : intérieur</translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation>Métrique : photo de nuit</translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>Métrique : intérieur et extérieur</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>Le scénario pour lequel la fusion est réglée.</translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation>Fusion discrète (standard)</translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>Fusion intégrale (Ultra HDR)</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Combobox</source>
        <translation>Le type de fusion.</translation>
    </message>
    <message>
        <source>HDR Presets</source>
        <translation>Préréglages HDR</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Le préréglage HDR : l&apos;opérateur de fusion et ses réglages.</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Correction des fantômes</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Supprime les fantômes des objets en mouvement entre les expositions.</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>Utiliser MTB local</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Comparer les expositions avec des bitmaps de seuil médian locaux.</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Paysage/ciel</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Rues/bâtiments</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Personnes/animaux</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Voitures de sport/feu</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Ce qui bouge dans l&apos;image.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Force de la suppression des fantômes.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Netteté des limites des zones de fantômes.</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama (360°)</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>L&apos;image est un panorama à 360° dont les bords gauche et droit se rejoignent.</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Carte de profondeur</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Inverser la carte de profondeur</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Inverser proche et lointain dans la carte de profondeur.</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Lissage de la carte de profondeur</translation>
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
        <translation>Douceur de la carte de profondeur.</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrer la carte de profondeur</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Enregistrer la carte de profondeur en image grise.</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>Dynamique HDR</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>Force de la compression de la plage dynamique.</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Régler la dynamique automatiquement pour un contraste élevé.</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Régler la dynamique automatiquement à l&apos;optimum.</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>Compressé</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Régler la dynamique automatiquement pour une forte compression.</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>La courbe de la compression de dynamique.</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>La plage dynamique de l&apos;image fusionnée.</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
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
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>Activer la correction automatique des fantômes ?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>Supprimer vraiment les poids actuels et activer la correction automatique des fantômes ?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>Désactiver la correction automatique des fantômes ?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>Supprimer vraiment les poids actuels et désactiver la correction des fantômes ?</translation>
    </message>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation>Optimisation de la dynamique HDR</translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>Il est recommandé d&apos;optimiser la dynamique HDR en mode aperçu. L&apos;activer en attendant ?</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>personnalisé</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>très doux</translation>
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation>Dynamique : seulement en taille réelle</translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation>Dynamique :</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Préréglage HDR Moyenne</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Préréglage HDR Entropie net</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Préréglage HDR Entropie normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Préréglage HDR Entropie doux</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Préréglage HDR Entropie très doux</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>Préréglage HDR LumDist net</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>Préréglage HDR LumDist normal</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>Préréglage HDR LumDist doux</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>Préréglage HDR LumDist très doux</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Préréglage HDR Mélange de couleurs net</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Préréglage HDR Mélange de couleurs doux</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Préréglage HDR Mélange de couleurs très doux</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>Préréglage HDR LumEntr net</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>Préréglage HDR LumEntr doux</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>Préréglage HDR LumEntr très doux</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>Préréglage HDR LumRGB net</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>Préréglage HDR LumRGB doux</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>Préréglage HDR LumRGB très doux</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>Préréglage HDR linLum net</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>Préréglage HDR linLum doux</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>Préréglage HDR linLum très doux</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>Préréglage HDR logLum net</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>Préréglage HDR logLum doux</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>Préréglage HDR logLum très doux</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>Préréglage HDR quadLum net</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>Préréglage HDR quadLum doux</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>Préréglage HDR quadLum très doux</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Préréglage HDR Sat net</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Préréglage HDR Sat doux</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Préréglage HDR Sat très doux</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>Préréglage HDR absDist net</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>Préréglage HDR absDist normal</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>Préréglage HDR absDist doux</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>Préréglage HDR absDist très doux</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>Préréglage HDR Détail net</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>Préréglage HDR Détail doux</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>Préréglage HDR Détail très doux</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>Préréglage HDR rgbDetail net</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>Préréglage HDR rgbDetail doux</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>Préréglage HDR rgbDetail très doux</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation>Préréglage HDR RGBabsDist net</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation>Préréglage HDR RGBabsDist normal</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation>Préréglage HDR RGBabsDist doux</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation>Préréglage HDR RGBabsDist très doux</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation>Préréglage HDR Entropie max. net</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation>Préréglage HDR Entropie max. normal</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation>Préréglage HDR Entropie max. doux</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation>Préréglage HDR Entropie max. très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation>Préréglage HDR FocusStackMSE net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation>Préréglage HDR FocusStackMSE doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation>Préréglage HDR FocusStackMSE très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation>Préréglage HDR FocusStackMCE net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation>Préréglage HDR FocusStackMCE doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation>Préréglage HDR FocusStackMCE très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation>Préréglage HDR FocusStackPMSE net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation>Préréglage HDR FocusStackPMSE doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation>Préréglage HDR FocusStackPMSE très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation>Préréglage HDR FocusStackPMCE net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation>Préréglage HDR FocusStackPMCE doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation>Préréglage HDR FocusStackPMCE très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>Préréglage HDR FocusStackRGB net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>Préréglage HDR FocusStackRGB doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>Préréglage HDR FocusStackRGB très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>Préréglage HDR FocusStackVar net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>Préréglage HDR FocusStackVar doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>Préréglage HDR FocusStackVar très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation>Préréglage HDR FocusStackLin net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin weich</source>
        <translation>Préréglage HDR FocusStackLin doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation>Préréglage HDR FocusStackLin très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation>Préréglage HDR FocusStackLum net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum weich</source>
        <translation>Préréglage HDR FocusStackLum doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation>Préréglage HDR FocusStackLum très doux</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian scharf</source>
        <translation>Préréglage HDR DetailRemoveMedian net</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian normal</source>
        <translation>Préréglage HDR DetailRemoveMedian normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian weich</source>
        <translation>Préréglage HDR DetailRemoveMedian doux</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM scharf</source>
        <translation>Préréglage HDR DetailRevealLUM net</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM normal</source>
        <translation>Préréglage HDR DetailRevealLUM normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM weich</source>
        <translation>Préréglage HDR DetailRevealLUM doux</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Entropie</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation>Fusionne les expositions par leur moyenne pondérée.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRentropy</source>
        <translation>Fusionne les expositions pondérées par leur détail local (entropie).</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Ajustement du halo</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Nuit-jour</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>nuit</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>jour</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>dur</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Le rayon de l&apos;analyse des détails.</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Réduit les halos aux bords marqués.</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Réduit le bruit de l&apos;image fusionnée.</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Oriente la fusion vers les expositions sombres ou claires.</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Douceur du mélange des expositions.</translation>
    </message>
</context>
<context>
    <name>CSePa_ProjectStorage</name>
    <message>
        <source>Die Daten der selektiven Bearbeitung konnten nicht gespeichert werden; die zuletzt gespeicherten bleiben erhalten.</source>
        <translation>Les données de la retouche sélective n&apos;ont pas pu être enregistrées ; les dernières données enregistrées sont conservées.</translation>
    </message>
    <message>
        <source>Die Daten der selektiven Bearbeitung stammen aus einer neueren Programmversion und werden unverändert beibehalten.</source>
        <translation>Les données de la retouche sélective proviennent d&apos;une version plus récente du programme et sont conservées telles quelles.</translation>
    </message>
    <message>
        <source>Ein Teil der Daten der selektiven Bearbeitung konnte nicht geladen werden.</source>
        <translation>Une partie des données de la retouche sélective n&apos;a pas pu être chargée.</translation>
    </message>
    <message>
        <source>Nicht alle Dateien der selektiven Bearbeitung konnten gelesen werden; was fehlt, bleibt leer.</source>
        <translation>Tous les fichiers de la retouche sélective n&apos;ont pas pu être lus ; ce qui manque reste vide.</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Éditeur de géométries</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Supprimer toutes les géométries</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer toutes les géométries ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CGePaTopControls</name>
    <message>
        <source>Rundung</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Doux</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Forte</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Contour de la forme choisie : du losange à l&apos;ellipse puis au rectangle</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Bord de la forme choisie : doux ou net</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>Force avec laquelle la forme choisie laisse agir le filtre</translation>
    </message>
</context>
<context>
    <name>CGePaBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Supprimer toutes les formes</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Ajouter une forme où le filtre agit</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Ajouter une forme qui exclut le filtre</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Inverser la forme choisie</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Dupliquer la forme choisie</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Supprimer la forme choisie</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Inverser toutes les formes</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Aperçu sans formes</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Aperçu avec la forme choisie seulement</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Aperçu avec toutes les formes</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Choisir la forme suivante</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Choisir la forme précédente</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Fermer la fenêtre ; chaque modification est déjà appliquée</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>Stencil Painter</source>
        <translation>Tampon de clonage</translation>
    </message>
    <message>
        <source>Allgemeine Elemente</source>
        <translation>Général</translation>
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
        <translation>Taille</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Zone sélectionnée</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Supprimer toutes les corrections</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer toutes les corrections ?</translation>
    </message>
    <message>
        <source>Korrektur löschen</source>
        <translation>Supprimer la correction</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer la correction sélectionnée ?</translation>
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
        <source>tooltip Stencil Window Zoom</source>
        <translation>Zoom de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Afficher la variation locale (rend les taches visibles)</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Intensité de la vue de variation</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Appliquer les corrections à l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Afficher les sources de toutes les corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>Placer une nouvelle correction au prochain clic sur l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Taille d&apos;une nouvelle correction</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Rechercher à nouveau la meilleure source de chaque correction</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Supprimer toutes les corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Taille de la correction sélectionnée</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Rechercher la meilleure source pour la correction sélectionnée</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Supprimer la correction sélectionnée</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Fermer la fenêtre et garder les corrections</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>Sélecteur de texture</translation>
    </message>
</context>
<context>
    <name>TavRAWDevelopmentWindow</name>
    <message>
        <source>RAW-Entwicklung torvale</source>
        <translation>Développement RAW</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Type d&apos;image</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>Le type d&apos;image développée.</translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Photo de nuit</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Voûtes anciennes</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Intérieurs</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Plantes</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Eau</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Mise à l&apos;échelle</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Échelle de l&apos;image chargée.</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Part des pixels conservée, en pour cent.</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>Méthode de mise à l&apos;échelle.</translation>
    </message>
    <message>
        <source>1st order BSpline</source>
        <translation>B-spline d&apos;ordre 1</translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation>bilinéaire</translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation>B-spline cubique</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>cubique</translation>
    </message>
    <message>
        <source>O-Spline</source>
        <translation>O-spline</translation>
    </message>
    <message>
        <source>sinc filter</source>
        <translation>filtre sinc</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Espace colorimétrique</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Convertit l&apos;image dans un autre espace colorimétrique.</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>L&apos;espace colorimétrique de l&apos;image développée.</translation>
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
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Corrige la dominante de couleur de la lumière.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Choisissez la lumière de la prise de vue.</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatique</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Bougie</translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation>Ampoule 60 W</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Ampoule 100 W</translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation>Ampoule 200 W</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Lampe halogène</translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation>Tube fluorescent</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Soleil du matin/soir</translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation>Soleil de matinée/d&apos;après-midi</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Soleil de midi</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>Ciel couvert</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Brouillard</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Ciel bleu (ombre)</translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation>Lumière du ciel nord</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Température de couleur en kelvins (1000 à 16500).</translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation>Options RAW</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>Options de lecture des fichiers RAW.</translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation>Optimiser automatiquement</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Règle automatiquement les points noir et blanc d&apos;une image RAW.</translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation>Rotation automatique</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Redresse les images selon leur orientation EXIF.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Réduit le bruit de l&apos;image.</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>Qualité normale</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Réduction du bruit en qualité normale.</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>Haute qualité</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>Réduction du bruit en haute qualité.</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>Qualité ultra</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Réduction du bruit en qualité maximale.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Quantité de détails conservée par la réduction du bruit.</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>Débruiter davantage les images sombres</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Les images plus sombres sont davantage débruitées.</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>Corriger les pixels chauds</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Supprime les pixels clairs isolés du capteur.</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Optimisation de l&apos;exposition</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Optimise les expositions de la série.</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>Optimiser l&apos;exposition</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Équilibre les expositions de la série.</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>Optimiser les couleurs des zones sombres</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Améliore les couleurs des zones sombres.</translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation>Récupérer les détails des hautes lumières</translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation>Restaure les détails des zones claires.</translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>Utiliser les données brutes du capteur (RAW)</translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation>Travaille sur les données non traitées du capteur du fichier RAW.</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Aligne les expositions de la série entre elles.</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>Qualité rapide</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Alignement rapide.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Alignement en qualité normale.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>Alignement en haute qualité.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Alignement en qualité maximale.</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Interpolation qui réduit les artefacts d&apos;alignement.</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>Aucune interpolation</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>Interpolation linéaire</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>Interpolation quadratique</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>Interpolation cubique</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>Interpolation en courbe S</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>Interpolation en courbe S quadratique</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>Interpolation en courbe S cubique</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>Recadrer automatiquement les images alignées</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Supprime les bords laissés vides par l&apos;alignement.</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>Corriger le décalage</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Corrige un décalage entre les expositions.</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>Corriger la rotation de l&apos;appareil</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Corrige une rotation ou un zoom de l&apos;appareil entre les expositions.</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>Corriger le zoom de l&apos;appareil</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>Corriger mouvement/ cisaillement/ rotation</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Corrige le mouvement local, le cisaillement et la rotation.</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>Corriger les micro-détails</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Aligne aussi les plus fins détails.</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevée</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Précision de l&apos;alignement des expositions.</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Rayon de recherche</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>Jusqu&apos;où l&apos;alignement cherche.</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>Utiliser l&apos;algorithme génétique</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Répète l&apos;alignement en plusieurs passes.</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Correction des fantômes</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Supprime les fantômes de ce qui a bougé entre les expositions.</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>Utiliser le MTB local</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Compare les expositions avec des bitmaps de seuil médian locaux.</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Le type de scène pour le MTB local.</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Paysage/ciel</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Rues/bâtiments</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Personnes/animaux</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Voitures de sport/feu</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Force de suppression des fantômes.</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Netteté de la délimitation des zones fantômes.</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>L&apos;image se prolonge d&apos;un bord gauche à l&apos;autre droit.</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Toujours afficher cette fenêtre</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Afficher ces réglages à chaque chargement d&apos;images.</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht formatiert werden.</source>
        <translation>Les réglages n&apos;ont pas pu être mis en forme.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Die RAW-Entwicklungseinstellungen konnten nicht gespeichert werden:</source>
        <translation>Les réglages de développement RAW n&apos;ont pas pu être enregistrés :</translation>
    </message>
    <message>
        <source>Diese Einstellungen gelten für die nächsten geladenen Bilder; das geöffnete Bild behält seine Entwicklung.</source>
        <translation>Ces réglages s&apos;appliquent aux prochaines images chargées ; l&apos;image ouverte garde son développement.</translation>
    </message>
    <message>
        <source>Diese Einstellungen gelten für die Bilder der Stapelverarbeitung.</source>
        <translation>Ces réglages s’appliquent aux images du traitement par lots.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>TavRAWDevelopmentWindow torvale Topic</source>
        <translation>&lt;h3&gt;Développement RAW&lt;/h3&gt;&lt;p&gt;Ces réglages déterminent le développement des images au chargement : l&apos;espace colorimétrique, la balance des blancs et les options RAW.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>TavRAWDevelopmentWindow torvale VERSION_PRAVISEL</source>
        <translation>&lt;p&gt;Choisissez une lumière dans la liste, cliquez dans la barre de couleur ou saisissez une température en kelvins. Les réglages sont conservés pour le prochain démarrage.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>TavRAWDevelopmentWindow Exif-Orientation</source>
        <translation>&lt;p&gt;« Rotation automatique » redresse les images selon l&apos;orientation enregistrée par l&apos;appareil.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TavRawformatWindow</name>
    <message>
        <source>Rawformat Window Title</source>
        <translation>Appareils pris en charge</translation>
    </message>
    <message>
        <source>Hersteller:</source>
        <translation>Fabricant :</translation>
    </message>
    <message>
        <source>Tooltip Hersteller wählen</source>
        <translation>N&apos;afficher que les appareils d&apos;un fabricant.</translation>
    </message>
    <message>
        <source>alle Hersteller</source>
        <translation>tous les fabricants</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>Tooltip Rawformat im Browser öffnen</source>
        <translation>Enregistrer la liste comme page web et l&apos;ouvrir dans le navigateur.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Rawformat Window verlassen</source>
        <translation>Fermer la liste des appareils.</translation>
    </message>
    <message>
        <source>Rawformat Title</source>
        <translation>Appareils dont les fichiers RAW sont lisibles</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Die Kameraliste konnte nicht gespeichert werden:</source>
        <translation>La liste des appareils n&apos;a pas pu être enregistrée :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Die Kameraliste wurde gespeichert, konnte aber nicht geöffnet werden:</source>
        <translation>La liste des appareils a été enregistrée mais n&apos;a pas pu être ouverte :</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>froid</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>chaud</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch </source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Débruitage</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>Farbrauschen</source>
        <translation>Bruit de couleur</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>Farbwolken</source>
        <translation>Nuages de couleur</translation>
    </message>
    <message>
        <source>Banding</source>
        <translation>Bandes</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Lisser</translation>
    </message>
    <message>
        <source>rau</source>
        <translation>rugueux</translation>
    </message>
    <message>
        <source>glatt</source>
        <translation>lisse</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Pixels chauds</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Cyan/Rouge</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation>Magenta/Vert</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>Jaune/Bleu</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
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
        <translation>Noir</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation>Brillance</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>brilliant</source>
        <translation>brillant</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Luminosité dynamique</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>plus sombre</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>plus clair</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Point noir</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Point blanc</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Clarté</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>net</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro-détails</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Frange verte</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Frange bleue</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Frange rouge</translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation>Corr. aberration</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>incolore</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>coloré</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Bleu roi</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Vignettage</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Correction d&apos;objectif</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>barillet</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>coussinet</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>links</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>avant</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>arrière</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>plus petit</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>plus grand</translation>
    </message>
    <message>
        <source>Trapez L-R</source>
        <translation>Trapèze G-D</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation>Trapèze H-B</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation>Étirer G-D</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation>Étirer H-B</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>étroit</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>large</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation>Décalage G-D</translation>
    </message>
    <message>
        <source>rechts </source>
        <translation>droite</translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation>Décalage H-B</translation>
    </message>
    <message>
        <source>Dunst &amp; Nebel</source>
        <translation>Brume et brouillard</translation>
    </message>
    <message>
        <source>Spitzlichter retten</source>
        <translation>Récupérer les hautes lumières</translation>
    </message>
    <message>
        <source>Gauss-Blur</source>
        <translation>Flou gaussien</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sépia</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Grain argentique</translation>
    </message>
    <message>
        <source>Verlauf oben</source>
        <translation>Dégradé haut</translation>
    </message>
    <message>
        <source>Verlauf unten</source>
        <translation>Dégradé bas</translation>
    </message>
    <message>
        <source>Verlauf links</source>
        <translation>Dégradé gauche</translation>
    </message>
    <message>
        <source>Verlauf rechts</source>
        <translation>Dégradé droite</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>Température de couleur de la balance des blancs : plus froide à gauche, plus chaude à droite.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Qualité du débruitage et de la netteté : plus élevée est plus précise mais plus lente.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Intensité de la réduction du bruit dans la luminosité.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation>Supprime le bruit coloré de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Supprime les grandes taches de couleur (nuages de couleur).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Réduit les bandes du capteur.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Lisse le bruit restant dans les zones unies.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Supprime les pixels défectueux clairs isolés.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Intensité de la netteté.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Décale les couleurs de toute l&apos;image entre cyan et rouge.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Décale les couleurs de toute l&apos;image entre magenta et vert.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Décale les couleurs de toute l&apos;image entre jaune et bleu.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Assombrit ou éclaircit les tons clairs.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß CyanRot</source>
        <translation>Teinte les tons clairs vers le cyan ou le rouge.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Teinte les tons clairs vers le magenta ou le vert.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Teinte les tons clairs vers le jaune ou le bleu.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Assombrit ou éclaircit les tons sombres.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Teinte les tons sombres vers le cyan ou le rouge.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Teinte les tons sombres vers le magenta ou le vert.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Teinte les tons sombres vers le jaune ou le bleu.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation>Donne à l&apos;image plus d&apos;éclat et de profondeur.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Assombrit ou éclaircit toute l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Éclaircit ou assombrit les zones sombres sans perdre les hautes lumières.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Diminue ou augmente le contraste.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Assombrit ou éclaircit les ombres.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Assombrit ou éclaircit les hautes lumières.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Fixe la luminosité en dessous de laquelle un ton devient noir.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Fixe la luminosité au-dessus de laquelle un ton devient blanc.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Accentue ou adoucit les contours de taille moyenne.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Part de la clarté dans les ombres.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Part de la clarté dans les tons moyens.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Part de la clarté dans les hautes lumières.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Accentue ou adoucit les structures fines.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Part des micro-détails dans les ombres.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Part des micro-détails dans les tons moyens.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Part des micro-détails dans les hautes lumières.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Décale le canal vert par rapport aux autres, contre les franges colorées.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Décale le canal bleu par rapport aux autres, contre les franges colorées.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Décale le canal rouge par rapport aux autres, contre les franges colorées.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Supprime les franges colorées sur les bords contrastés.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Renforce surtout les couleurs faibles sans saturer les fortes.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Saturation de toutes les couleurs.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Saturation des couleurs dans les ombres.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Saturation des couleurs dans les hautes lumières.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Saturation des rouges.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Saturation des oranges.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Saturation des jaunes.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Saturation des verts.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Saturation des bleus ciel.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Saturation des bleus roi.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Saturation des violets.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Saturation des magentas.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Assombrit ou éclaircit les bords de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Corrige la distorsion en barillet ou en coussinet de l&apos;objectif.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Fait pivoter l&apos;image en minutes d&apos;arc, par exemple pour redresser l&apos;horizon.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Incline l&apos;image autour de l&apos;axe horizontal, contre les lignes fuyantes.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Fait pivoter l&apos;image autour de l&apos;axe vertical.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Agrandit ou réduit l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Déforme l&apos;image en trapèze vers la gauche ou la droite.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Déforme l&apos;image en trapèze vers le haut ou le bas.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Étire ou comprime l&apos;image entre gauche et droite.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Étire ou comprime l&apos;image entre haut et bas.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Modifie le rapport largeur/hauteur : plus étroit ou plus large.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Décale l&apos;image vers la gauche ou la droite.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Décale l&apos;image vers le haut ou le bas.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX DunstNebel</source>
        <translation>Supprime la brume et le brouillard de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Spitzlichter Retten</source>
        <translation>Restitue du détail dans les zones presque surexposées.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Gauss-Blur</source>
        <translation>Rend l&apos;image floue.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Aura</source>
        <translation>Pose un halo doux et lumineux sur l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Sepia</source>
        <translation>Teinte l&apos;image en brun comme une vieille photo.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Filmkorn</source>
        <translation>Ajoute du grain comme sur un film argentique.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Oben</source>
        <translation>Filtre dégradé depuis le bord supérieur : plus sombre ou plus clair.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Unten</source>
        <translation>Filtre dégradé depuis le bord inférieur : plus sombre ou plus clair.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Links</source>
        <translation>Filtre dégradé depuis le bord gauche : plus sombre ou plus clair.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Rechts</source>
        <translation>Filtre dégradé depuis le bord droit : plus sombre ou plus clair.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>Part de rouge, vert et bleu de la balance des blancs ; prélevez-la dans l&apos;image avec la pipette.</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Ajuste automatiquement l&apos;image corrigée dans le cadre, sans bords vides.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Traite l&apos;image comme un panorama à 360 degrés : les bords gauche et droit se rejoignent.</translation>
    </message>
    <message>
        <source>Automatisch einpassen</source>
        <translation>Ajuster automatiquement</translation>
    </message>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation>Mode panorama 360 degrés</translation>
    </message>
</context>
<context>
    <name>CRawModuleGroupData</name>
    <message>
        <source>Weißabgleich</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>Débruitage / Netteté</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Balance des couleurs</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Distorsion</translation>
    </message>
    <message>
        <source>FX</source>
        <translation>FX</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Général</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Rétablir toutes les valeurs de cette section à leurs valeurs par défaut.</translation>
    </message>
    <message>
        <source>Bereich zurücksetzen</source>
        <translation>Réinitialiser la section</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation>Rétablir les réglages de cette section à leurs valeurs par défaut ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CRawModuleRotatePicker</name>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker</source>
        <translation>Tracez dans l&apos;aperçu une ligne qui doit devenir horizontale ou verticale ; l&apos;image est pivotée en conséquence.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <translation>Affiche le cercle de la plage de rotation autorisée pendant le tracé de la ligne.</translation>
    </message>
</context>
<context>
    <name>CRawModuleGridControl</name>
    <message>
        <source>tooltip Raw Adjust Window Grid</source>
        <translation>Affiche une grille sur l&apos;aperçu pour aligner.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Espacement des lignes de la grille.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>Opacité des lignes de la grille.</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Sichtbarkeit</source>
        <translation>Visibilité</translation>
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
        <translation>Couleur</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Cliquez avec la pipette sur un point de l&apos;aperçu qui doit être gris neutre ou blanc.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Rétablit la couleur de la balance des blancs aux dernières valeurs reprises.</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Rétablir tous les réglages à leurs valeurs par défaut.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Rétablir les réglages aux valeurs enregistrées dans le profil.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>Profils d&apos;appareil : réglages enregistrés pour chaque modèle d&apos;appareil.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Enregistrer les réglages actuels dans le profil choisi.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Choisir le profil de l&apos;appareil qui a pris cette image.</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <source>Das Profil konnte nicht gespeichert werden:</source>
        <translation>Le profil n&apos;a pas pu être enregistré :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Die Profildatei &quot;%1&quot; ist ungültig. Soll sie durch ein neues Profil ersetzt werden?</source>
        <translation>Le fichier de profil « %1 » n&apos;est pas valide. Le remplacer par un nouveau profil ?</translation>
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
        <source>Profile (%1):</source>
        <translation>Profils (%1) :</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>Rétablir les réglages aux valeurs enregistrées ?</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>Enregistrer les réglages ?</translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>Enregistrer le profil ?</translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Rétablir tous les réglages à leurs valeurs par défaut ?</translation>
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
        <source>Raw Adjust Window</source>
        <translation>Fenêtre de réglages RAW</translation>
    </message>
</context>
<context>
    <name>CRawModuleLowerControls</name>
    <message>
        <source>Anwenden</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Applique les valeurs à l&apos;image et ferme la fenêtre.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Ferme la fenêtre sans appliquer les valeurs.</translation>
    </message>
</context>
<context>
    <name>CRawModuleOptions</name>
    <message>
        <source>tooltip Raw Adjust Window Smooth Transform</source>
        <translation>Mise à l&apos;échelle lissée de l&apos;aperçu</translation>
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
        <translation>Zoom de l&apos;aperçu, de l&apos;image entière à dix pixels d&apos;écran par pixel d&apos;image</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Afficher tous les groupes</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Afficher le groupe « %1 »</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation>Image maître</translation>
    </message>
</context>
<context>
    <name>CRawModuleLabel</name>
    <message>
        <source>Ein Schritt der Berechnung ist fehlgeschlagen (Fehler %1).</source>
        <translation>Une étape du calcul a échoué (erreur %1).</translation>
    </message>
    <message>
        <source>Die Vorschau wurde nicht berechnet: Es ist kein Bild geladen.</source>
        <translation>L&apos;aperçu n&apos;a pas été calculé : aucune image n&apos;est chargée.</translation>
    </message>
    <message>
        <source>Die Vorschau wurde nicht berechnet: Das Bild ist leer oder ungültig.</source>
        <translation>L&apos;aperçu n&apos;a pas été calculé : l&apos;image est vide ou non valide.</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Selective Painter Window</source>
        <translation>Retouches locales</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add</source>
        <translation>Peindre : ajouter au masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract</source>
        <translation>Peindre : retirer du masque</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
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
        <translation>Taille du pinceau</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add Clip</source>
        <translation>Peindre : ajouter au masque jusqu&apos;à l&apos;opacité</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract Clip</source>
        <translation>Peindre : retirer du masque jusqu&apos;à l&apos;opacité</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Smooth</source>
        <translation>Peindre : adoucir le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Pick</source>
        <translation>Sélection : créer le masque à partir des couleurs proches du point cliqué</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Fill</source>
        <translation>Remplir : remplir tout le masque avec l&apos;opacité</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Fill</source>
        <translation>Pinceau : peindre toute la surface du pinceau</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Raycast</source>
        <translation>Pinceau : s&apos;étendre depuis le centre et s&apos;arrêter aux bords</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Color</source>
        <translation>Sélectionner par couleur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Luminanz</source>
        <translation>Sélectionner par luminosité</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Tolerance</source>
        <translation>Écart admis entre une couleur et la couleur choisie</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Opacity</source>
        <translation>Opacité du pinceau</translation>
    </message>
    <message>
        <source>Edgedetect</source>
        <translation>Détection des bords</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Edgedetect</source>
        <translation>Dans quelle mesure le pinceau s&apos;arrête aux bords de l&apos;image</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Douceur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Softness</source>
        <translation>Douceur du bord du pinceau</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>Mask control</source>
        <translation>Contrôle du masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Subtype Selector</source>
        <translation>Choisissez le masque à peindre</translation>
    </message>
    <message>
        <source>mask_standard_originalblend</source>
        <translation>Fondu avec l&apos;original</translation>
    </message>
    <message>
        <source>mask_standard_expose_pos</source>
        <translation>Exposition +</translation>
    </message>
    <message>
        <source>mask_standard_expose_neg</source>
        <translation>Exposition -</translation>
    </message>
    <message>
        <source>mask_standard_colorize_pos</source>
        <translation>Couleur +</translation>
    </message>
    <message>
        <source>mask_standard_colorize_neg</source>
        <translation>Couleur -</translation>
    </message>
    <message>
        <source>mask_standard_hueshift</source>
        <translation>Décalage de teinte</translation>
    </message>
    <message>
        <source>mask_standard_sharpen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>mask_standard_blur</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>mask_standard_details_pos</source>
        <translation>Détails +</translation>
    </message>
    <message>
        <source>mask_standard_details_neg</source>
        <translation>Détails -</translation>
    </message>
    <message>
        <source>mask_standard_contrast_pos</source>
        <translation>Contraste +</translation>
    </message>
    <message>
        <source>mask_standard_contrast_neg</source>
        <translation>Contraste -</translation>
    </message>
    <message>
        <source>mask_standard_redeyes</source>
        <translation>Yeux rouges</translation>
    </message>
    <message>
        <source>mask_standard_beauty</source>
        <translation>Beauté</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Standard</source>
        <translation>Masques standard : effets peints sur l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Composite</source>
        <translation>Masques de composition : fondre une autre image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Texture</source>
        <translation>Masques de texture : fondre une texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select 3D</source>
        <translation>Masques 3D</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Activate Mask</source>
        <translation>Activer ou désactiver le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Remove Mask</source>
        <translation>Supprimer le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Intensity</source>
        <translation>Intensité de l&apos;effet du masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Layer FX Selector</source>
        <translation>Mode de fusion de calque du masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Undo</source>
        <translation>Annuler la dernière modification du masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Invert Mask</source>
        <translation>Inverser le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Clear Mask</source>
        <translation>Effacer le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Light</source>
        <translation>Réduire légèrement le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Strong</source>
        <translation>Réduire fortement le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Light</source>
        <translation>Étendre légèrement le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Strong</source>
        <translation>Étendre fortement le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Light</source>
        <translation>Adoucir légèrement les bords du masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Strong</source>
        <translation>Adoucir fortement les bords du masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Copy Mask</source>
        <translation>Copier le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask</source>
        <translation>Coller le masque copié dans ce masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Save Mask</source>
        <translation>Enregistrer le masque comme fichier image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Load Mask</source>
        <translation>Charger le masque depuis un fichier image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Defaults</source>
        <translation>Rétablir les valeurs de ce masque</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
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
        <translation>Composition %1</translation>
    </message>
    <message>
        <source>mask_texture_%1</source>
        <translation>Texture %1</translation>
    </message>
    <message>
        <source>mask_3d_depth_map</source>
        <translation>Carte de profondeur</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Supprimer le masque</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Supprimer le masque avec tous ses réglages ?</translation>
    </message>
    <message>
        <source>Soll die untergeordnete Maske wirklich gelöscht werden?</source>
        <translation>Supprimer vraiment le masque dépendant ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <source>tooltip Selective Painter Window Color Wheel Grating</source>
        <translation>Couleurs par paliers</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close Color Wheel</source>
        <translation>Fermer la roue chromatique</translation>
    </message>
</context>
<context>
    <name>CSePa_MainControls</name>
    <message>
        <source>tooltip Selective Painter Window 1-Zu-1 Zoom</source>
        <translation>Zoom 1:1 (un pixel d&apos;écran par pixel d&apos;image)</translation>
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
        <translation>Agrandir l&apos;image</translation>
    </message>
</context>
<context>
    <name>CSePa_PageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close</source>
        <translation>Fermer la fenêtre et appliquer les retouches locales</translation>
    </message>
</context>
<context>
    <name>TavBatchExposureWidget</name>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Ouvrir comme projet</translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation>Couper l&apos;image</translation>
    </message>
    <message>
        <source>Bild deaktivieren</source>
        <translation>Désactiver l&apos;image</translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation>Coller l&apos;image</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Retirer l&apos;image</translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation>Déplacer l&apos;image dans une nouvelle série</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe torvale</source>
        <translation>Image trouvée dans le dossier source. Décochez-la pour l&apos;exclure du lot ; clic droit pour plus d&apos;options.</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe torvale Browser</source>
        <translation>Image trouvée dans le dossier. Double-cliquez sur l&apos;aperçu pour l&apos;ouvrir.</translation>
    </message>
</context>
<context>
    <name>TavBatchWindow</name>
    <message>
        <source>2-Bilder Gruppierung</source>
        <translation>Groupes de 2 images</translation>
    </message>
    <message>
        <source>3-Bilder Gruppierung</source>
        <translation>Groupes de 3 images</translation>
    </message>
    <message>
        <source>4-Bilder Gruppierung</source>
        <translation>Groupes de 4 images</translation>
    </message>
    <message>
        <source>5-Bilder Gruppierung</source>
        <translation>Groupes de 5 images</translation>
    </message>
    <message>
        <source>6-Bilder Gruppierung</source>
        <translation>Groupes de 6 images</translation>
    </message>
    <message>
        <source>7-Bilder Gruppierung</source>
        <translation>Groupes de 7 images</translation>
    </message>
    <message>
        <source>8-Bilder Gruppierung</source>
        <translation>Groupes de 8 images</translation>
    </message>
    <message>
        <source>9-Bilder Gruppierung</source>
        <translation>Groupes de 9 images</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Mode panorama 360 degrés</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Regroupement automatique</translation>
    </message>
    <message>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>Le renommage et le tri des fichiers sur le disque ont été activés.</translation>
    </message>
    <message>
        <source>Batch Einzelbildbereich</source>
        <translation>Les images du dossier source. Les images cochées sont traitées.</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>Préréglage HDR du lot</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Le préréglage appliqué à chaque image du lot</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>L&apos;image n&apos;a pas pu être chargée.</translation>
    </message>
    <message>
        <source>Bilddaten-Browser</source>
        <translation>Navigateur d&apos;images</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Bilder anpassen oder Berechnung starten</source>
        <translation>Ajustez les images ou lancez le traitement</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>Recherche d&apos;images terminée</translation>
    </message>
    <message>
        <source>Bildschärfe:</source>
        <translation>Netteté :</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Préparation de l&apos;image</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Veuillez choisir un dossier source et un dossier cible valides...</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Fermer le navigateur d&apos;images</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Inclure aussi les images des sous-dossiers du dossier source</translation>
    </message>
    <message>
        <source>Datei konnte nicht kopiert werden</source>
        <translation>Le fichier n&apos;a pas pu être copié</translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Renommer et trier les fichiers sur le disque</translation>
    </message>
    <message>
        <source>Dateifilter</source>
        <translation>Filtre de fichiers</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>Type de fichier :</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>Le dossier source ne contient aucun fichier image.</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Recherche de fichiers dans le dossier source.</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Images individuelles</translation>
    </message>
    <message>
        <source>Fehlgeschlagen</source>
        <translation>Échecs</translation>
    </message>
    <message>
        <source>HDR-Formate</source>
        <translation>Formats HDR</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>JPEG 2000 16 bits (*.jp2)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8 bits (*.jpg)</translation>
    </message>
    <message>
        <source>Kamera RAW</source>
        <translation>RAW d&apos;appareil photo</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Namensmaske:</source>
        <translation>Masque de nom :</translation>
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
        <translation>Recherche d&apos;images dans le dossier...</translation>
    </message>
    <message>
        <source>Originaldateien löschen</source>
        <translation>Supprimer les fichiers d&apos;origine</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16 bits (*.png)</translation>
    </message>
    <message>
        <source>PP Voreinstellung Torvale:</source>
        <translation>Préréglage :</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable Float Map 32 bits (*.pfm)</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Post-traitement</translation>
    </message>
    <message>
        <source>Previews der gefundenen Bilder werden erzeugt...</source>
        <translation>Création des aperçus des images trouvées...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Démarrage du traitement par lots</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Dossier source :</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Choisir le dossier source</translation>
    </message>
    <message>
        <source>Radiance RGBE (*.hdr)</source>
        <translation>Radiance RGBE (*.hdr)</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>seconde</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Enregistrement de</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Choisissez le format de fichier des résultats</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Fermer la fenêtre de traitement par lots</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Rétablir les réglages par défaut du lot</translation>
    </message>
    <message>
        <source>Stapelverarbeitung beendet: %1 gespeichert, %2 fehlgeschlagen, %3 übersprungen</source>
        <translation>Traitement par lots terminé : %1 enregistrés, %2 en échec, %3 ignorés</translation>
    </message>
    <message>
        <source>Stapelverarbeitung abgebrochen: %1 gespeichert, %2 fehlgeschlagen, %3 übersprungen, %4 nicht bearbeitet</source>
        <translation>Traitement par lots annulé : %1 enregistrés, %2 en échec, %3 ignorés, %4 non traités</translation>
    </message>
    <message>
        <source>Übersprungen</source>
        <translation>Ignorés</translation>
    </message>
    <message>
        <source>Bild kleiner als 500 × 500 Pixel, übersprungen</source>
        <translation>Image inférieure à 500 × 500 pixels, ignorée</translation>
    </message>
    <message>
        <source>Bild zu dunkel oder zu hell, übersprungen</source>
        <translation>Image trop sombre ou trop claire, ignorée</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Traiter chaque image cochée dans le dossier cible</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIFF 8 bits (*.tif)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16 bits (*.tiff)</translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32)</source>
        <translation>TIFF 32 bits (*.tif)</translation>
    </message>
    <message>
        <source>TavBatchWindow Infotext torvale</source>
        <translation>&lt;b&gt;Traitement par lots&lt;/b&gt;&lt;br&gt;&lt;br&gt;Choisissez un dossier source contenant vos photos et un dossier cible. Chaque image trouvée est affichée avec un aperçu de la netteté et du préréglage choisis. Décochez les images à exclure, choisissez le format cible et cliquez sur « Démarrer » : chaque image cochée est traitée et enregistrée dans le dossier cible. La fenêtre de progression rend compte de chaque fichier et liste ceux qui ont échoué.</translation>
    </message>
    <message>
        <source>TavBatchWindowBrowser Infotext torvale</source>
        <translation>&lt;b&gt;Navigateur d&apos;images&lt;/b&gt;&lt;br&gt;&lt;br&gt;Choisissez un dossier : chaque image qu&apos;il contient est affichée avec un aperçu. Double-cliquez sur un aperçu, ou choisissez « Ouvrir comme projet » dans son menu contextuel, pour ouvrir cette image dans la fenêtre principale.</translation>
    </message>
    <message>
        <source>Textfilter:</source>
        <translation>Filtre de texte :</translation>
    </message>
    <message>
        <source>Tif</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Choisir le dossier cible</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Choisir le dossier source</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Default Button</source>
        <translation>Rétablir le masque de nom par défaut</translation>
    </message>
    <message>
        <source>Unterverzeichnis pro Sequenz anlegen</source>
        <translation>Créer un sous-dossier par série</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Inclure les sous-dossiers</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Annulation en cours</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Format cible :</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Dossier cible :</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Choisir le dossier cible</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Regroupement :</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Choisissez le regroupement des fichiers</translation>
    </message>
    <message>
        <source>abgeschlossen</source>
        <translation>terminés</translation>
    </message>
    <message>
        <source>alle Bilder</source>
        <translation>toutes les images</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation>optimisation automatique de l&apos;image</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>temps restant estimé</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>démarrage...</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Traiter les images comme des panoramas à 360 degrés</translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Copier les fichiers sous de nouveaux noms dans le dossier cible au lieu de les traiter</translation>
    </message>
    <message>
        <source>tooltip Dateiextension Filter wählen</source>
        <translation>N&apos;afficher que les fichiers de ce type</translation>
    </message>
    <message>
        <source>tooltip Namensmaske LineEdit</source>
        <translation>Les nouveaux noms de fichier : chaque suite de # devient un numéro (série, puis image)</translation>
    </message>
    <message>
        <source>tooltip Originaldateien löschen</source>
        <translation>Supprimer chaque fichier source une fois copié</translation>
    </message>
    <message>
        <source>tooltip Textfilter eingeben</source>
        <translation>N&apos;afficher que les fichiers dont le nom contient ce texte</translation>
    </message>
    <message>
        <source>tooltip Unterverzeichnis anlegen</source>
        <translation>Placer les fichiers de chaque série dans un sous-dossier portant son nom</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Optimiser chaque image automatiquement</translation>
    </message>
    <message>
        <source>Datei konnte nicht gelesen werden</source>
        <translation>Le fichier n&apos;a pas pu être lu</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>Mask opacity</source>
        <translation>Opacité du masque</translation>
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
        <translation>Intensité d&apos;affichage du masque sur l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Color</source>
        <translation>Couleur d&apos;affichage du masque</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskContainer</name>
    <message>
        <source>Maske laden</source>
        <translation>Charger le masque</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht als Maske geladen werden. Die Maske bleibt unverändert.</source>
        <translation>Le fichier n&apos;a pas pu être chargé comme masque. Le masque reste inchangé.</translation>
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
        <translation>Afficher les boutons pour charger, enregistrer et supprimer cette texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Additional</source>
        <translation>Masquer les boutons charger, enregistrer et supprimer</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load</source>
        <translation>Créer cette texture utilisateur à partir d&apos;un fichier image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save</source>
        <translation>Enregistrer cette texture comme fichier image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Delete</source>
        <translation>Supprimer cette texture utilisateur</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureGeneralControls</name>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Selector</source>
        <translation>Fermer le sélecteur de textures et revenir à l&apos;image</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureDatabaseControls</name>
    <message>
        <source>Texturdatenbank</source>
        <translation>Base de textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Database Controls</source>
        <translation>Charger, enregistrer ou réinitialiser l&apos;ensemble des textures utilisateur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load Database</source>
        <translation>Charger un fichier de base de textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save Database</source>
        <translation>Enregistrer les textures utilisateur dans un fichier de base de textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Reset Database</source>
        <translation>Supprimer toutes les textures utilisateur</translation>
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
        <translation>Supprimer la texture</translation>
    </message>
    <message>
        <source>Die Textur konnte nicht gelöscht werden.</source>
        <translation>La texture n&apos;a pas pu être supprimée.</translation>
    </message>
    <message>
        <source>Texturdatenbank laden</source>
        <translation>Charger la base de textures</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation>Voulez-vous vraiment remplacer la base de textures actuelle ?</translation>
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
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Réinitialiser la base de textures</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation>Voulez-vous vraiment réinitialiser la base de textures actuelle ?</translation>
    </message>
</context>
<context>
    <name>CSePa_CompositeControls</name>
    <message>
        <source>Bild einladen</source>
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht geladen werden:
%1</source>
        <translation>L&apos;image n&apos;a pas pu être chargée :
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
        <translation>Rétablir les valeurs par défaut de cette page</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Selector</source>
        <translation>Cliquez pour choisir l&apos;image que ce masque fond</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Tiling</source>
        <translation>Répéter l&apos;image en mosaïque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Auto Aspect</source>
        <translation>Conserver les proportions de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Horizontally</source>
        <translation>Retourner l&apos;image de gauche à droite</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Vertically</source>
        <translation>Retourner l&apos;image de haut en bas</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Proportions</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Aspect</source>
        <translation>Étirer l&apos;image en largeur ou en hauteur</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Zoom</source>
        <translation>Agrandir ou réduire l&apos;image</translation>
    </message>
    <message>
        <source>Scroll horizontal</source>
        <translation>Défilement horizontal</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Horizontal</source>
        <translation>Déplacer l&apos;image à gauche ou à droite</translation>
    </message>
    <message>
        <source>Scroll vertical</source>
        <translation>Défilement vertical</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Vertical</source>
        <translation>Déplacer l&apos;image vers le haut ou le bas</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Luminance</source>
        <translation>Assombrir ou éclaircir l&apos;image fondue</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Selector</source>
        <translation>Cliquez pour choisir la texture que ce masque fond</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Scale</source>
        <translation>Taille de la texture sur l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Luminance</source>
        <translation>Assombrir ou éclaircir la texture</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Contrast</source>
        <translation>Contraste de la texture</translation>
    </message>
    <message>
        <source>GammaR</source>
        <translation>Gamma rouge</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaR</source>
        <translation>Gamma du canal rouge de la texture</translation>
    </message>
    <message>
        <source>GammaG</source>
        <translation>Gamma vert</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaG</source>
        <translation>Gamma du canal vert de la texture</translation>
    </message>
    <message>
        <source>GammaB</source>
        <translation>Gamma bleu</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaB</source>
        <translation>Gamma du canal bleu de la texture</translation>
    </message>
    <message>
        <source>Color source</source>
        <translation>Source de couleur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Color source</source>
        <translation>D&apos;où viennent les couleurs : la texture ou l&apos;image</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation>Brillance</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Specularity</source>
        <translation>Brillance de la texture éclairée</translation>
    </message>
    <message>
        <source>Image structure</source>
        <translation>Structure de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Image Structure</source>
        <translation>Part de la structure de l&apos;image visible à travers la texture</translation>
    </message>
    <message>
        <source>Distortion horizontal</source>
        <translation>Distorsion horizontale</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Horizontal</source>
        <translation>Déformer la texture horizontalement selon l&apos;image</translation>
    </message>
    <message>
        <source>Distortion vertical</source>
        <translation>Distorsion verticale</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Vertical</source>
        <translation>Déformer la texture verticalement selon l&apos;image</translation>
    </message>
</context>
<context>
    <name>TavDockWidget</name>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Exporter -&gt; Lightroom</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Exporter -&gt; Photoshop</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Exporter -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Terminer et envoyer le résultat à Lightroom.</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Terminer et envoyer le résultat à Photoshop.</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Terminer et envoyer le résultat à Photoshop Elements.</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Annuler et fermer le programme sans envoyer de résultat.</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>GB</source>
        <translation>Go</translation>
    </message>
</context>
</TS>
