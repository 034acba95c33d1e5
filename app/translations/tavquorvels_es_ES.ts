<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="de_DE">
<context>
    <name>QLineEditExt</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Vaciar el campo</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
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
        <translation>¿Qué tipo de imágenes desea apilar?</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln</source>
        <translation>Apilar secuencia de imágenes</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Preparando imagen</translation>
    </message>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>Se ha alcanzado el número máximo de archivos de imagen que se pueden cargar.</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>No se han podido cargar todas las imágenes.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>El archivo de imagen cargado no tiene la resolución adecuada.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>El archivo de imagen cargado tiene una resolución demasiado baja.</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Calculando la alineación de imágenes</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>Reexponiendo temporalmente la imagen maestra</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>se está reexponiendo temporalmente</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>se ha alineado correctamente</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>no obtuvo ninguna mejora</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>no necesita alineación</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>contiene muy poca información</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>contiene un puntero nulo</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>no hay suficiente memoria libre disponible</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Eliminando zonas innecesarias</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Restaurando la imagen maestra</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Creando la vista previa de la serie de exposiciones</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Calculando la optimización de la serie de exposiciones</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Determinando las exposiciones</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Optimización de la serie de exposiciones finalizada</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Calculando la imagen HDR</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Creando mapas de ponderación</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Fusionando la serie de exposiciones</translation>
    </message>
    <message>
        <source>Erzeuge Luminanz-Karte</source>
        <translation>Creando el mapa de luminancia</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>Cálculo HDR finalizado</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Detectando imágenes fantasma</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Suavizando zonas con imágenes fantasma</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Guardando el archivo de proyecto.</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Error de archivo:</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>No se pudo escribir un archivo</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Comprimiendo imagen de la serie de exposiciones</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Espere, por favor</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Proyecto guardado</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Cargando el archivo de proyecto.</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht gelesen werden</source>
        <translation>No se pudo leer un archivo</translation>
    </message>
    <message>
        <source>Ungültige Bildgröße in der Projektdatei</source>
        <translation>Tamaño de imagen no válido en el archivo de proyecto</translation>
    </message>
    <message>
        <source>Unbekannter Speichermodus</source>
        <translation>Modo de almacenamiento desconocido</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Descomprimiendo imagen de la serie de exposiciones</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Creando imágenes de vista previa</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Creando imágenes sintéticas</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Proyecto cargado</translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Calculando la alineación por rotación</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Calculando la alineación por desplazamiento</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Calculando la alineación por zoom</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Calculando la alineación de detalle</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Calculando la alineación de microdetalle</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Crear serie de exposiciones</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>¿Cuántas exposiciones debe contener la serie?</translation>
    </message>
    <message>
        <source>Drei (-2, 0 EV, +2)</source>
        <translation>Tres (-2, 0 EV, +2)</translation>
    </message>
    <message>
        <source>Fünf (-2 .. 0 EV .. +2)</source>
        <translation>Cinco (-2 .. 0 EV .. +2)</translation>
    </message>
    <message>
        <source>Neun (-4 .. 0 EV .. +4)</source>
        <translation>Nueve (-4 .. 0 EV .. +4)</translation>
    </message>
    <message>
        <source>Das Projekt kann beschädigt sein (Datei ohne Prüfsumme)</source>
        <translation>El proyecto puede estar dañado (archivo sin suma de verificación)</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>Cargando imagen</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Comprobando archivo</translation>
    </message>
</context>
<context>
    <name>CImageWriter</name>
    <message>
        <source>%1 wurde ohne die Metadaten von %2 gespeichert: sie konnten nicht übernommen werden.</source>
        <translation>%1 se guardó sin los metadatos de %2: no se pudieron copiar.</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Error de archivo:</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>no se pudo crear</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>No hay suficiente memoria disponible para guardar.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>se guarda como .tif32 de 32 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>se guarda como .tiff de 16 bits.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>se guarda como .tif de 8 bits.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>se guarda como .png de 8 bits.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>se guarda como .jpg de 8 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>se guarda como .png de 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>se guarda como .jp2 de 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>se guarda como .ppm de 16 bits.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>se guarda como HDR .hdr.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>se guarda como OpenEXR .exr.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>se guarda como .pfm de 32 bits.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>No hay suficiente memoria disponible para recortar la imagen.</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Guardado correctamente</translation>
    </message>
    <message>
        <source>Der Dateityp von &quot;%1&quot; ist unbekannt; die Datei wurde nicht gespeichert. Bitte eine Dateiendung wie .jpg, .tif oder .png angeben.</source>
        <translation>El tipo de archivo de &quot;%1&quot; es desconocido; el archivo no se ha guardado. Indique una extensión como .jpg, .tif o .png.</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>El archivo no es una imagen</translation>
    </message>
</context>
<context>
    <name>CPostProcessing</name>
    <message>
        <source>Filter %1 konnte nicht berechnet werden (%2).</source>
        <translation>No se ha podido calcular el filtro %1 (%2).</translation>
    </message>
    <message>
        <source>Die selektive Bearbeitung konnte nicht berechnet werden (%1).</source>
        <translation>No se ha podido calcular la edición selectiva (%1).</translation>
    </message>
    <message>
        <source>Das Ergebnis konnte nicht berechnet werden und wurde nicht gespeichert.</source>
        <translation>No se ha podido calcular el resultado y no se ha guardado.</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Der Dekoder ist beim Lesen der Datei abgestürzt.</source>
        <translation>El decodificador se bloqueó al leer el archivo.</translation>
    </message>
    <message>
        <source>Das Dekodieren dauerte zu lange und wurde beendet.</source>
        <translation>La decodificación tardó demasiado y se detuvo.</translation>
    </message>
    <message>
        <source>Die Datei ist keine gewöhnliche Datei (sondern eine FIFO, ein Socket oder ein Gerät).</source>
        <translation>El archivo no es un archivo normal (sino una FIFO, un socket o un dispositivo).</translation>
    </message>
    <message>
        <source>Der Dekoder kam nicht mehr voran (angehalten oder blockiert) und wurde beendet.</source>
        <translation>El decodificador dejó de avanzar (detenido o bloqueado) y se terminó.</translation>
    </message>
    <message>
        <source>Das Dekodieren braucht mehr Arbeitsspeicher als erlaubt.</source>
        <translation>La decodificación necesita más memoria de la permitida.</translation>
    </message>
    <message>
        <source>Der Dekoder gab kein gültiges Bild zurück.</source>
        <translation>El decodificador no devolvió ninguna imagen válida.</translation>
    </message>
    <message>
        <source>Der Dekoder konnte nicht gestartet werden.</source>
        <translation>No se pudo iniciar el decodificador.</translation>
    </message>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>No hay suficiente memoria disponible.</translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Error crítico</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>No hay suficiente memoria disponible.</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>No se pudo cargar el archivo.</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Eliminando píxeles calientes</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>optimizando zonas oscuras</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Calculando el balance de blancos</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Calculando la reducción de ruido</translation>
    </message>
    <message>
        <source>Ungültige Bildgröße</source>
        <translation>Tamaño de imagen no válido</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>No se pudo volver a cargar el archivo de imagen</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>El archivo de imagen recargado no tiene la resolución correspondiente</translation>
    </message>
    <message>
        <source>Die Datei ist nicht vorhanden oder nicht lesbar.</source>
        <translation>El archivo no existe o no se puede leer.</translation>
    </message>
    <message>
        <source>Die Datei ist leer.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>Die Datei ist abgeschnitten.</source>
        <translation>El archivo está cortado.</translation>
    </message>
    <message>
        <source>Die Datei ist abgeschnitten oder beschädigt.</source>
        <translation>El archivo está cortado o dañado.</translation>
    </message>
    <message>
        <source>Die Datei enthält zu viele Metadaten-Blöcke.</source>
        <translation>El archivo contiene demasiados bloques de metadatos.</translation>
    </message>
    <message>
        <source>Die Datei enthält zu viele Scans.</source>
        <translation>El archivo contiene demasiados escaneos.</translation>
    </message>
    <message>
        <source>Dieses Bildformat wird nicht unterstützt</source>
        <translation>Este formato de imagen no es compatible</translation>
    </message>
    <message>
        <source>Die Datei ist kein Bild.</source>
        <translation>El archivo no es una imagen.</translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt.</source>
        <translation>El archivo está dañado.</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>tooltip Geometry</source>
        <translation>Limitar el filtro a una forma de la imagen</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>Cómo se mezcla el filtro con la imagen</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Oscurecer</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation>Proporción de azul</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Bleach bypass</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation>Cian-rojo</translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation>Proporción de cian</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Brillo dinámico</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation>Desaturación</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Reducir ruido</translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation>Reducir ruido (bandas)</translation>
    </message>
    <message>
        <source>Entrauschen (Farbe)</source>
        <translation>Reducir ruido (color)</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation>Reducir ruido (mediana)</translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation>Reducir nubes de color</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD)</source>
        <translation>Reducir ruido de luminancia (HD)</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Balance de color</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Intensidad de color</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Filtro de color</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Luminosidad del color</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Paleta de colores</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Temperatura de color</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation>Tono saturación exposición</translation>
    </message>
    <message>
        <source>Farbton hinzumischen</source>
        <translation>Mezclar tono</translation>
    </message>
    <message>
        <source>Farbverlauf</source>
        <translation>Degradado de color</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Corrección gamma</translation>
    </message>
    <message>
        <source>Gauss-Weichzeichnung</source>
        <translation>Desenfoque gaussiano</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation>Amarillo-azul</translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation>Proporción de amarillo</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Curva de tonos</translation>
    </message>
    <message>
        <source>Gradationskurve (logarithm.)</source>
        <translation>Curva de tonos (logarítm.)</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation>Conversión a escala de grises</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation>Proporción de verde</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Brillo contraste gamma</translation>
    </message>
    <message>
        <source>Helligkeitsverlauf</source>
        <translation>Degradado de brillo</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Azul cielo</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Iter Tonemapping Brillanz</source>
        <translation>Mapeo tonal iterativo brillantez</translation>
    </message>
    <message>
        <source>Iter Tonemapping Kontrast</source>
        <translation>Mapeo tonal iterativo contraste</translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation>Realce de bordes</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compresión</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Azul real</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grano</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Añadir grano</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Ajustar luces/sombras</translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation>Colorear luces/sombras</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Luces</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Recortar luces</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Ajustar luces</translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation>Colorear luces</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>Compresión de luz</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Contraste local</translation>
    </message>
    <message>
        <source>Luminanz</source>
        <translation>Luminancia</translation>
    </message>
    <message>
        <source>Luminanz addieren</source>
        <translation>Añadir luminancia</translation>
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
        <translation>Macrodetalle</translation>
    </message>
    <message>
        <source>Maske - Details</source>
        <translation>Máscara - detalles</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Blau</source>
        <translation>Máscara - proporción de azul</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Grün</source>
        <translation>Máscara - proporción de verde</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Rot</source>
        <translation>Máscara - proporción de rojo</translation>
    </message>
    <message>
        <source>Maske - Farbton</source>
        <translation>Máscara - tono</translation>
    </message>
    <message>
        <source>Maske - Gradation</source>
        <translation>Máscara - gradación</translation>
    </message>
    <message>
        <source>Maske - Lichter</source>
        <translation>Máscara - luces</translation>
    </message>
    <message>
        <source>Maske - Luminanz</source>
        <translation>Máscara - luminancia</translation>
    </message>
    <message>
        <source>Maske - MinMax</source>
        <translation>Máscara - mín/máx</translation>
    </message>
    <message>
        <source>Maske - Schatten</source>
        <translation>Máscara - sombras</translation>
    </message>
    <message>
        <source>Maske - Sättigung</source>
        <translation>Máscara - saturación</translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation>Mostrar máscara</translation>
    </message>
    <message>
        <source>Maske entfernen</source>
        <translation>Quitar máscara</translation>
    </message>
    <message>
        <source>Maske glätten</source>
        <translation>Suavizar máscara</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation>Invertir máscara</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Enmascaramiento</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Microdetalle</translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation>Reducir neblina</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Originalbild einblenden</source>
        <translation>Mezclar imagen original</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Filtro polarizador</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>Randfarbe</source>
        <translation>Color del borde</translation>
    </message>
    <message>
        <source>Randlicht-Verteilung</source>
        <translation>Distribución de luz en bordes</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation>Proporción de rojo</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Redondeo</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Sombras</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Recortar sombras</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Ajustar sombras</translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation>Colorear sombras</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Punto negro</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Enfocar luminancia (HD)</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Relación de aspecto</translation>
    </message>
    <message>
        <source>Sepia Tönung</source>
        <translation>Virado sepia</translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation>Recuperar altas luces</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Extensión</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>Tonemapping Color Constancy</source>
        <translation>Mapeo tonal constancia de color</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Viñeteado</translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation>Proporción de violeta</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Detalles suaves</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Contraste suave</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Suavidad</translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation>Desenfoque</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>Corrección de blancos</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Punto blanco</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>Punto negro/blanco automático</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>Corregir aberraciones cromáticas</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>Punto negro/blanco ponderado</translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation>Desenfoque que conserva bordes</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>Punto negro/blanco manual</translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation>Balance de blancos manual</translation>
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
        <translation>Apilando secuencia de imágenes</translation>
    </message>
    <message>
        <source>Druck wird vorbereitet</source>
        <translation>Preparando la impresión</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Preparación de la imagen</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>Revelado RAW</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Corrección de imágenes fantasma</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Cargar imágenes</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Alineación de imágenes</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Optimización de la exposición</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Cargando imagen</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Guardando imagen</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Animación web</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Guardar máscara</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Guardar mapa de profundidad</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exportar serie de exposiciones</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Crear serie de exposiciones</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Mapeo tonal</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Limpiando datos de deshacer</translation>
    </message>
    <message>
        <source>Verlauf aktualisieren</source>
        <translation>Actualizando historial</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Cargar proyecto</translation>
    </message>
    <message>
        <source>Neuberechnung</source>
        <translation>Recálculo</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Procesamiento por lotes</translation>
    </message>
    <message>
        <source>Vorschau 1:1</source>
        <translation>Vista previa 1:1</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Inicializando el sistema</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>Statistik</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Programmstarts</source>
        <translation>Inicios del programa</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Carga y guardado</translation>
    </message>
    <message>
        <source>Einzelbilder eingeladen</source>
        <translation>Imágenes individuales cargadas</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Imágenes resultantes guardadas</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Proyectos existentes cargados</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>Proyectos nuevos creados</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Mayor archivo de imagen cargado (en megapíxeles)</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>Archivos de imagen enviados a programas externos</translation>
    </message>
    <message>
        <source>Vom Plugin importierte Bilddateien</source>
        <translation>Archivos de imagen importados por el complemento</translation>
    </message>
    <message>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation>Puntos de restauración guardados</translation>
    </message>
    <message>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation>Puntos de restauración cargados</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Imágenes individuales cargadas arrastrando y soltando</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Proyectos cargados arrastrando y soltando</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Carpetas cargadas arrastrando y soltando</translation>
    </message>
    <message>
        <source>Addons importiert</source>
        <translation>Complementos importados</translation>
    </message>
    <message>
        <source>Addons entfernt</source>
        <translation>Complementos eliminados</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Posprocesado y ajustes preestablecidos</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Cálculo más largo (en segundos)</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Ajustes preestablecidos creados</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Ajustes preestablecidos eliminados</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Ajustes preestablecidos renombrados</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Uso de módulos</translation>
    </message>
    <message>
        <source>Bilddaten-Browser geöffnet</source>
        <translation>Explorador de datos de imagen abierto</translation>
    </message>
    <message>
        <source>Stapelverarbeitung geöffnet</source>
        <translation>Procesamiento por lotes abierto</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>Información EXIF abierta</translation>
    </message>
    <message>
        <source>Histogramm geöffnet</source>
        <translation>Histograma abierto</translation>
    </message>
    <message>
        <source>Vergleichsfenster geöffnet</source>
        <translation>Ventana de comparación abierta</translation>
    </message>
    <message>
        <source>RAW-Entwicklung geöffnet</source>
        <translation>Revelado RAW abierto</translation>
    </message>
    <message>
        <source>Kratzer &amp; Sensorfehlerkorrektur geöffnet</source>
        <translation>Corrección de arañazos y defectos del sensor abierta</translation>
    </message>
    <message>
        <source>lokale Anpassungen geöffnet</source>
        <translation>ajustes locales abiertos</translation>
    </message>
    <message>
        <source>Verlaufs-Browser geöffnet</source>
        <translation>Explorador del historial abierto</translation>
    </message>
    <message>
        <source>Grenzpixelanzeige angesehen</source>
        <translation>Vista de píxeles recortados mostrada</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Configuración abierta</translation>
    </message>
    <message>
        <source>Benchmark geöffnet</source>
        <translation>Prueba de rendimiento abierta</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Ayuda abierta</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Página web visitada</translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation>Ventana Acerca de mostrada</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Ventanas restablecidas</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Funciones adicionales</translation>
    </message>
    <message>
        <source>Eingangsbilddaten zugeschnitten</source>
        <translation>Datos de imagen de entrada recortados</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Serie de exposiciones volteada horizontalmente</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Serie de exposiciones volteada verticalmente</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Serie de exposiciones girada a la izquierda</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Serie de exposiciones girada a la derecha</translation>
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
        <translation>Se ha producido un error grave</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Versión del cliente</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>Se ha guardado un archivo de proyecto: este proyecto se cargará automáticamente la próxima vez que el programa se inicie con normalidad.</translation>
    </message>
    <message>
        <source>Speicherfehler</source>
        <translation>Error de memoria</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>Se ha producido un error de memoria grave</translation>
    </message>
    <message>
        <source>Schwerwiegender Fehler</source>
        <translation>Error grave</translation>
    </message>
</context>
<context>
    <name>TavBenchmarkWindow</name>
    <message>
        <source>Benchmark</source>
        <translation>Prueba de rendimiento</translation>
    </message>
    <message>
        <source>Benchmark starten</source>
        <translation>Iniciar prueba de rendimiento</translation>
    </message>
    <message>
        <source>Benchmark anhalten</source>
        <translation>Detener prueba de rendimiento</translation>
    </message>
    <message>
        <source>Bilder pro Sekunde: %1</source>
        <translation>Imágenes por segundo: %1</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TavInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>TavMainWindow</name>
    <message>
        <source>Kein Bildbearbeiter eingestellt. Wählen Sie ein Programm unter %1.</source>
        <translation>No hay ningún editor de imágenes configurado. Elija un programa en %1.</translation>
    </message>
    <message>
        <source>Wollen Sie das gestapelte Ergebnisbild einladen?</source>
        <translation>¿Desea abrir la imagen apilada resultante?</translation>
    </message>
    <message>
        <source>Gestapeltes Bild einladen</source>
        <translation>Abrir imagen apilada</translation>
    </message>
    <message>
        <source>gestapeltes Bild speichern</source>
        <translation>Guardar imagen apilada</translation>
    </message>
    <message>
        <source>LIGHTframes auswählen</source>
        <translation>Seleccionar light frames</translation>
    </message>
    <message>
        <source>FLATframes auswählen</source>
        <translation>Seleccionar flat frames</translation>
    </message>
    <message>
        <source>DARKframes auswählen</source>
        <translation>Seleccionar dark frames</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation>No hay memoria suficiente para procesar la imagen</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation>No hay memoria suficiente para la imagen apilada</translation>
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
        <translation>No hay suficiente memoria disponible.</translation>
    </message>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation>Reflejando los datos de imagen</translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation>Girando los datos de imagen</translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Recortando los datos de imagen</translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation>El área seleccionada es menor que el tamaño mínimo. Se ajustará el área</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Serie de exposiciones</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>Algoritmos HDR</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Información Exif</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>Histograma HDR</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Modo experto</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Ajustes preestablecidos</translation>
    </message>
    <message>
        <source>Torvale Quorvels Start</source>
        <translation>&lt;html&gt;&lt;body style="text-align:center"&gt;&lt;p&gt;&lt;img src="images/startup.png"/&gt;&lt;/p&gt;&lt;h2&gt;Torvale Quorvels 2 Wendrils&lt;/h2&gt;&lt;p&gt;Cargue una imagen, una serie de exposiciones o un proyecto desde la barra de herramientas o el menú «Archivo».&lt;/p&gt;&lt;p&gt;&lt;a href="CODE_HOMEPAGEURL"&gt;Página web&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Ventana de línea de tiempo</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Torvale-Quorvels Projektdatei</source>
        <translation>Archivo de proyecto de Torvale Quorvels</translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Proyecto guardado automáticamente</translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>Se ha encontrado un proyecto guardado automáticamente. ¿Desea cargarlo?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Página de inicio</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Abrir proyecto...</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Guardar proyecto como...</translation>
    </message>
    <message>
        <source>torvale quorvels Einzelbild laden...</source>
        <translation>Cargar imagen individual...</translation>
    </message>
    <message>
        <source>Bilddaten-Browser...</source>
        <translation>Explorador de datos de imagen...</translation>
    </message>
    <message>
        <source>History anzeigen...</source>
        <translation>Mostrar historial...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Guardar imagen resultante...</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Imprimir imagen resultante...</translation>
    </message>
    <message>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation>Copiar imagen resultante al portapapeles...</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Abrir imagen resultante en otro programa</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Establecer punto de deshacer</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Restaurar punto de deshacer</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Línea de tiempo</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Ventana de comparación</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Raw Adjust Window</source>
        <translation>Ventana de ajustes RAW</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Mapeo tonal/Posprocesado</translation>
    </message>
    <message>
        <source>RAW-Entwicklung torvale...</source>
        <translation>Revelado RAW...</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Restablecer ventanas</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Preferencias...</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation>Procesamiento por lotes...</translation>
    </message>
    <message>
        <source>Torvale Quorvels Homepage</source>
        <translation>Página web de Torvale Quorvels</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Prueba de rendimiento</translation>
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Über Torvale Quorvels...</source>
        <translation>Acerca de Torvale Quorvels...</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Atajos de teclado...</translation>
    </message>
    <message>
        <source>Rawformat Window...</source>
        <translation>Ventana de formatos RAW...</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Ventana de información</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histograma</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Mostrar/ocultar interfaz</translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation>Importar complemento</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Quitar complemento</translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>Información del complemento</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>Hoja de estilo libre</translation>
    </message>
    <message>
        <source>StyleSheet %1</source>
        <translation>Hoja de estilo %1</translation>
    </message>
    <message>
        <source>Fontsize %1</source>
        <translation>Tamaño de fuente %1</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation>Proyectos...</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Estilos...</translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation>Tamaño de fuente...</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Complementos</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Funciones de imagen</translation>
    </message>
    <message>
        <source>Das aktuelle Projekt wurde verändert. Wollen Sie die Änderungen vor dem Beenden speichern?</source>
        <translation>El proyecto actual se ha modificado. ¿Desea guardar los cambios antes de salir?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>torvale quorvels Einzelbild laden</source>
        <translation>Torvale Quorvels - Cargar imagen individual</translation>
    </message>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>El archivo no es una imagen</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Calculando el posprocesado</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MiImagen</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Guardar imagen resultante</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>¡Modo de vista previa! ¿Recalcular para Enviar a?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>¡Modo de vista previa! ¿Recalcular?</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Preparando el guardado.</translation>
    </message>
    <message>
        <source>Bitte nur eine Datei einladen.</source>
        <translation>Cargue solo un archivo.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation>Carga rechazada</translation>
    </message>
    <message>
        <source>Der Ladevorgang konnte nicht während des Batch ausgeführt werden.</source>
        <translation>No se puede cargar mientras se ejecuta el procesamiento por lotes.</translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation>No se pueden cargar nuevos datos de imagen durante un cálculo.</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'quorvels'-Produktfamilie.</source>
        <translation>Envía la imagen actual a la aplicación seleccionada de la familia de productos 'quorvels'.</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der 'quorvels'-Produktfamilie für die Übertragung.</source>
        <translation>Elija una aplicación de la familia de productos 'quorvels' para el envío.</translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation>El tamaño de la imagen no se puede cambiar en el modo de plug-in de filtro.</translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation>No se pueden cargar nuevos datos de imagen en el modo de plug-in de filtro.</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation>El procesamiento por lotes no se puede iniciar en el modo de plug-in de filtro.</translation>
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation>Los exploradores de imágenes no se pueden usar en el modo de plug-in de filtro.</translation>
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation>Los datos de imagen del plug-in de filtro no se pueden cargar en el modo independiente. Cierre el modo independiente.</translation>
    </message>
    <message>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation>En el modo de plug-in de filtro, los datos de imagen solo se pueden enviar al plug-in de filtro.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>64-Bit</source>
        <translation>64 bits</translation>
    </message>
    <message>
        <source>Interface zurücksetzen</source>
        <translation>Restablecer interfaz</translation>
    </message>
    <message>
        <source>Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>¿Restablecer todos los ajustes de la interfaz a los valores predeterminados?</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation>Creado con</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Guardar vídeo</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Color del marco: ambiente</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Color del marco: carta gris</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Guardar máscara</translation>
    </message>
    <message>
        <source>Maske wird gespeichert</source>
        <translation>Guardando máscara</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Guardar mapa de profundidad</translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Guardando mapa de profundidad</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>No hay suficiente RAM disponible para guardar.</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exportar serie de exposiciones</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Exportando la serie de exposiciones.</translation>
    </message>
    <message>
        <source>Eine Belichtungsreihe kann nur als TIF 8-Bit (*.tif) oder TIFF 16-Bit (*.tiff) exportiert werden.</source>
        <translation>Una serie de exposiciones solo se puede exportar como TIF 8-Bit (*.tif) o TIFF 16-Bit (*.tiff).</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Creando la serie de exposiciones.</translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation>Abrir automáticamente</translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation>¿Abrir la serie de exposiciones creada en su editor externo?</translation>
    </message>
    <message>
        <source>Addons werden von dieser Programmversion nicht unterstützt.</source>
        <translation>Esta versión del programa no admite complementos.</translation>
    </message>
    <message>
        <source>App konnte nicht gestartet werden.</source>
        <translation>No se pudo iniciar la aplicación.</translation>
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
        <translation>Manual</translation>
    </message>
    <message>
        <source>Das Handbuch ist in dieser Installation nicht vorhanden.</source>
        <translation>El manual no está incluido en esta instalación.</translation>
    </message>
    <message>
        <source>Das Handbuch konnte nicht geöffnet werden.</source>
        <translation>No se pudo abrir el manual.</translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <source>Installierte Version: %1</source>
        <translation>Versión instalada: %1</translation>
    </message>
    <message>
        <source>Es liegen keine Versionsinformationen vor.</source>
        <translation>No hay información de versiones disponible.</translation>
    </message>
    <message>
        <source>Verfügbare Versionen:</source>
        <translation>Versiones disponibles:</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>Los proyectos de ejemplo no se pueden exportar.</translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation>Cargar ejemplo</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Reproductor de secuencias de imágenes</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Visor de panoramas</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen</source>
        <translation>Ajustes de cálculo</translation>
    </message>
    <message>
        <source>Bestellen</source>
        <translation>Pedir</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen zurücksetzen</source>
        <translation>Restablecer ajustes de cálculo</translation>
    </message>
    <message>
        <source>Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>¿Restablecer todos los ajustes de cálculo a sus valores predeterminados?</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Undo-Punkt laden</source>
        <translation>Cargar punto de deshacer</translation>
    </message>
    <message>
        <source>Der Undo-Punkt kann nicht gelesen werden. Das aktuelle Bild bleibt unverändert.</source>
        <translation>No se puede leer el punto de deshacer. La imagen actual no cambia.</translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation>Espacio para deshacer</translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>Queda poco espacio para más puntos de deshacer. ¿Desea limpiar los puntos de deshacer automáticamente?</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>Proyecto no guardado. ¿Guardarlo?</translation>
    </message>
    <message>
        <source>Das Projekt konnte nicht gespeichert werden: Ein anderes Programmfenster speichert es gerade (Programm %1, Prozess %2, Rechner %3). Bitte speichern Sie es danach noch einmal.</source>
        <translation>No se pudo guardar el proyecto: otra ventana del programa lo está guardando en este momento (programa %1, proceso %2, equipo %3). Vuelva a guardarlo después.</translation>
    </message>
    <message>
        <source>Das Projekt „%1“ wurde gespeichert, nachdem es in diesem Programmfenster geöffnet wurde, vermutlich von einem anderen Programmfenster. Soll es durch den Stand dieses Fensters ersetzt werden? Was dort gespeichert wurde, geht dann verloren.</source>
        <translation>El proyecto «%1» se guardó después de abrirse en esta ventana del programa, probablemente desde otra ventana del programa. ¿Sustituirlo por el estado de esta ventana? Lo que se guardó allí se perderá.</translation>
    </message>
    <message>
        <source>Das Projekt kann gerade nicht geöffnet werden: Ein anderes Programmfenster speichert es (Programm %1, Prozess %2, Rechner %3). Bitte öffnen Sie es danach noch einmal.</source>
        <translation>El proyecto no se puede abrir ahora: otra ventana del programa lo está guardando (programa %1, proceso %2, equipo %3). Vuelva a abrirlo después.</translation>
    </message>
    <message>
        <source>Laut seiner Sperrdatei wird das Projekt gerade auf dem Rechner %1 gespeichert (Programm %2, Prozess %3). Speichert jener Rechner es noch? Wenn nicht (etwa weil eine Speicherung dort abgebrochen wurde), übernimmt dieses Programmfenster die Sperre und speichert das Projekt.</source>
        <translation>Según su archivo de bloqueo, el proyecto se está guardando ahora en el equipo %1 (programa %2, proceso %3). ¿Sigue guardándolo ese equipo? Si no (por ejemplo, porque allí se interrumpió un guardado), esta ventana del programa toma el bloqueo y guarda el proyecto.</translation>
    </message>
    <message>
        <source>Das Projekt konnte nicht gespeichert werden: An Stelle der Sperrdatei „%1“ liegt ein Ordner mit Inhalt. Ein zuvor gespeichertes Projekt ist unverändert.</source>
        <translation>No se pudo guardar el proyecto: en lugar del archivo de bloqueo «%1» hay una carpeta con contenido. Un proyecto guardado anteriormente no ha cambiado.</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>Guardar archivo de curva</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>Cargar archivo de curva</translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation>Archivo de curva</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Cargar imagen</translation>
    </message>
    <message>
        <source>Bilder auswählen</source>
        <translation>Seleccionar imágenes</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>Los proyectos de ejemplo no se pueden sobrescribir.</translation>
    </message>
    <message>
        <source>Das Projekt konnte nicht gespeichert werden. Ohne Speichern beenden?</source>
        <translation>No se pudo guardar el proyecto. ¿Salir sin guardar?</translation>
    </message>
    <message>
        <source>Das Projekt wurde nicht gespeichert. Das Dokument bleibt geöffnet.</source>
        <translation>El proyecto no se ha guardado. El documento sigue abierto.</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Error de archivo:</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MiProyecto</translation>
    </message>
    <message>
        <source>Ohne Speichern beenden</source>
        <translation>Salir sin guardar</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Cargar proyecto</translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation>No se puede sobrescribir el proyecto</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>Los archivos del proyecto no son compatibles.</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>Los archivos del proyecto están incompletos.</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Recuperación de deshacer</translation>
    </message>
    <message>
        <source>Nicht alle Undo-Punkte des Projekts konnten wiederhergestellt werden (zu wenig Speicherplatz?). Es werden nur die vollständig wiederhergestellten Undo-Punkte angezeigt.</source>
        <translation>No se pudieron recuperar todos los puntos de deshacer del proyecto (¿falta espacio en disco?). Solo se muestran los puntos de deshacer recuperados por completo.</translation>
    </message>
    <message>
        <source>Nicht alle Undo-Punkte des Projekts konnten wiederhergestellt werden. Alle unversehrten Undo-Punkte werden angezeigt.</source>
        <translation>No se pudieron recuperar todos los puntos de deshacer del proyecto. Se muestran todos los puntos de deshacer intactos.</translation>
    </message>
    <message>
        <source>Undo-Punkt %1 fehlt im Projekt.</source>
        <translation>Falta el punto de deshacer %1 en el proyecto.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ des Projekts kann nicht gelesen werden.</source>
        <translation>No se puede leer el archivo «%1» del proyecto.</translation>
    </message>
    <message>
        <source>Undo-Punkt %1 ist ein Verweis (Link) und kein Ordner des Projekts.</source>
        <translation>El punto de deshacer %1 es un enlace, no una carpeta del proyecto.</translation>
    </message>
    <message>
        <source>Undo-Punkt %1 ist unvollständig: Eine seiner Dateien fehlt.</source>
        <translation>El punto de deshacer %1 está incompleto: falta uno de sus archivos.</translation>
    </message>
    <message>
        <source>Undo-Punkt %1 enthält einen Verweis (Link), eine FIFO oder ein Gerät an Stelle einer Datei.</source>
        <translation>El punto de deshacer %1 contiene un enlace, un FIFO o un dispositivo en lugar de un archivo.</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>no se pudo crear</translation>
    </message>
    <message>
        <source>Das Projekt konnte nicht gespeichert werden. Ein zuvor gespeichertes Projekt ist unverändert.</source>
        <translation>No se pudo guardar el proyecto. Un proyecto guardado anteriormente no ha cambiado.</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Cargar base de datos de texturas</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Guardar base de datos de texturas</translation>
    </message>
    <message>
        <source>Textur erstellen</source>
        <translation>Crear textura</translation>
    </message>
    <message>
        <source>Wie sollen die Kanten der Textur nahtlos aneinandergefügt werden?

Überblenden: die Nähte werden mit passenden Stellen des Bildes überdeckt.
Spiegeln: das Bild wird mit seinen Spiegelbildern zu einer Kachel gelegt.</source>
        <translation>¿Cómo deben unirse sin costuras los bordes de la textura?

Fundir: las costuras se cubren con partes adecuadas de la imagen.
Reflejar: la imagen y sus reflejos se colocan formando un mosaico.</translation>
    </message>
    <message>
        <source>Überblenden</source>
        <translation>Fundir</translation>
    </message>
    <message>
        <source>Spiegeln</source>
        <translation>Reflejar</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht geladen werden:
%1</source>
        <translation>No se pudo cargar la imagen:
%1</translation>
    </message>
    <message>
        <source>Die Textur konnte nicht gespeichert werden:
%1</source>
        <translation>No se pudo guardar la textura:
%1</translation>
    </message>
    <message>
        <source>Die Textur konnte nicht geladen werden:
%1</source>
        <translation>No se pudo cargar la textura:
%1</translation>
    </message>
    <message>
        <source>Dieses Feld enthält keine eigene Textur.</source>
        <translation>Esta casilla no contiene ninguna textura propia.</translation>
    </message>
    <message>
        <source>Die Textur ist beschädigt und kann nicht gespeichert werden:
%1</source>
        <translation>La textura está dañada y no se puede guardar:
%1</translation>
    </message>
    <message>
        <source>Textur als Bilddatei speichern</source>
        <translation>Guardar textura como archivo de imagen</translation>
    </message>
    <message>
        <source>Die Texturdatenbank konnte nicht gespeichert werden:
%1</source>
        <translation>No se pudo guardar la base de datos de texturas:
%1</translation>
    </message>
    <message>
        <source>Diese Texturen sind beschädigt und fehlen in der Texturdatenbank: %1</source>
        <translation>Estas texturas están dañadas y faltan en la base de datos de texturas: %1</translation>
    </message>
    <message>
        <source>Die Texturdatenbank konnte nicht geöffnet werden:
%1</source>
        <translation>No se pudo abrir la base de datos de texturas:
%1</translation>
    </message>
    <message>
        <source>Die Datei ist keine Texturdatenbank:
%1</source>
        <translation>El archivo no es una base de datos de texturas:
%1</translation>
    </message>
    <message>
        <source>Die Texturdatenbank stammt aus einer neueren Programmversion:
%1</source>
        <translation>La base de datos de texturas procede de una versión más reciente del programa:
%1</translation>
    </message>
    <message>
        <source>Die Texturdatenbank ist beschädigt:
%1</source>
        <translation>La base de datos de texturas está dañada:
%1</translation>
    </message>
    <message>
        <source>Die Texturdatenbank konnte nicht vollständig übernommen werden:
%1</source>
        <translation>No se pudo adoptar la base de datos de texturas por completo:
%1</translation>
    </message>
    <message>
        <source>Die Übergabedatei von %1 nennt keinen gültigen Ort für das Ergebnis: es wurde nicht zurückgegeben.</source>
        <translation>El archivo de transferencia de %1 no indica un lugar válido para el resultado: no se ha devuelto.</translation>
    </message>
</context>
<context>
    <name>TavOptionsWindow</name>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Mostrar siempre las preguntas de confirmación</translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation>Barra de progreso: nunca</translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>Barra de progreso tras 1/2 segundo</translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>Barra de progreso tras 1 segundo</translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation>Barra de progreso: siempre</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation>Acciones automáticas</translation>
    </message>
    <message>
        <source>Beim Speichern CropWindow anzeigen</source>
        <translation>Mostrar la ventana de recorte al guardar</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Series de exposición</translation>
    </message>
    <message>
        <source>Belichtungsspielraum</source>
        <translation>Latitud de exposición</translation>
    </message>
    <message>
        <source>Berechnung</source>
        <translation>Cálculo</translation>
    </message>
    <message>
        <source>Berechnungsmodus</source>
        <translation>Modo de cálculo</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Calidad de cálculo</translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Editor de imágenes</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Editor de imágenes CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Editor de imágenes LR4</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Editor de imágenes ELE11</translation>
    </message>
    <message>
        <source>Bilddatenbrowser / Stapelverarbeitung</source>
        <translation>Explorador de imágenes / procesamiento por lotes</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Mostrar la preparación de la imagen al importar</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Dateiformate</source>
        <translation>Formatos de archivo</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Imágenes sueltas</translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation>Imágenes de resultado</translation>
    </message>
    <message>
        <source>Externe Bildbearbeitung</source>
        <translation>Edición externa de imágenes</translation>
    </message>
    <message>
        <source>Fortschrittsanzeige</source>
        <translation>Indicador de progreso</translation>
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
        <translation>Gamma HDR en la vista de imagen</translation>
    </message>
    <message>
        <source>HDR-Gamma</source>
        <translation>Gamma HDR</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Entrelazado</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compresión</translation>
    </message>
    <message>
        <source>Kompressionsstufe der Projektdaten</source>
        <translation>Nivel de compresión de los datos del proyecto</translation>
    </message>
    <message>
        <source>Körnungs-Engine auf Standardwerte zurücksetzen</source>
        <translation>Restablecer el motor de grano a los valores predeterminados</translation>
    </message>
    <message>
        <source>Luminanzgewichte</source>
        <translation>Pesos de luminancia</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>JPEG optimizado</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Ajustes preestablecidos</translation>
    </message>
    <message>
        <source>Programm wählen</source>
        <translation>Elegir programa</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation>Guardar JPEG progresivo</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Proyectos</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Schärfen Einstellungen automatisch zurücksetzen</source>
        <translation>Restablecer automáticamente los ajustes de enfoque</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation>Preguntas de confirmación</translation>
    </message>
    <message>
        <source>Standardverzeichnisse</source>
        <translation>Carpetas predeterminadas</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Activar/desactivar descripciones emergentes</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Guardar pasos de deshacer en los proyectos</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo-Stufen</source>
        <translation>Pasos de deshacer</translation>
    </message>
    <message>
        <source>Verteilung</source>
        <translation>Distribución</translation>
    </message>
    <message>
        <source>Verzeichnis wählen</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>Verzeichnisse</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>automatisch die Datenextension hinzufügen</source>
        <translation>añadir automáticamente la extensión del archivo</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automático</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>punto de deshacer automático antes de la pintura selectiva</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>punto de deshacer automático antes del revelado RAW</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>punto de deshacer automático antes de la corrección de defectos del sensor</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>ilimitado</translation>
    </message>
    <message>
        <source>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</source>
        <translation>iniciar automáticamente el explorador de imágenes con la última carpeta usada</translation>
    </message>
    <message>
        <source>flach</source>
        <translation>plano</translation>
    </message>
    <message>
        <source>genau</source>
        <translation>preciso</translation>
    </message>
    <message>
        <source>gewählter Bildbearbeiter</source>
        <translation>editor de imágenes elegido</translation>
    </message>
    <message>
        <source>gut</source>
        <translation>buena</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>im Bilddatenbrowser / Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren</source>
        <translation>activar 'incluir subcarpetas' en el explorador de imágenes / procesamiento por lotes</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>máxima</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>pasos de deshacer máximos</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>espacio libre mínimo en disco</translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation>sin comprimir</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>baja</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>nur CPU</source>
        <translation>solo CPU</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>compresión PNG máxima</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>compresión PNG normal</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>compresión PNG rápida</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>rápido</translation>
    </message>
    <message>
        <source>steil</source>
        <translation>pronunciado</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Die Optionen konnten nicht gespeichert werden und wurden nicht übernommen:</source>
        <translation>No se han podido guardar las opciones y no se han aplicado:</translation>
    </message>
</context>
<context>
    <name>TavPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>Mostrar todos los tipos de filtro</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Filtros de bordes</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Filtros de geometría</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Filtros de exposición</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Filtros de color</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Filtros de suavizado</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Filtros artísticos</translation>
    </message>
    <message>
        <source>m_pFilterMaskAct</source>
        <translation>Filtros de máscara</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>Solo filtros para panoramas de 360 grados</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>Ocultar todos los tipos de filtro</translation>
    </message>
</context>
<context>
    <name>TavPostProcessingDockWidget</name>
    <message>
        <source>Finalisieren</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Los ajustes finales de la imagen: nitidez, grano y ajustes locales</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>La lista de filtros con todos los parámetros de cada filtro</translation>
    </message>
    <message>
        <source>TavPostProcessingDockWidget torvale VERSION_PRAVISEL</source>
        <translation>&lt;b&gt;Postprocesado&lt;/b&gt;&lt;br/&gt;Aquí se termina la imagen: nitidez, grano y ajustes locales.</translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Examinar los modos de capa</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Opacidad del filtro sobre la imagen en porcentaje</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Editar las zonas sobre las que actúa el filtro</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Copiar las zonas</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Pegar las zonas</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Borrar las zonas</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Elegir una textura</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>no hay parámetros disponibles</translation>
    </message>
    <message>
        <source>Blendmode Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Aclarar</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Oscurecer</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Doble intensidad</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Cúbico</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euclídeo</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Fundido</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Negación</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Exclusión</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Suma inversa</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Trama</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Luz suave</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Luz fuerte</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Luz lineal</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Luz intensa</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Luz puntual</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Sobreexponer color</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Subexponer color</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Sobreexposición lineal</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Subexposición lineal</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Reflejar</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Resplandor</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Expandir color</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Comprimir color</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Mezcla definida</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>División cuadrática</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Fénix</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation>Dominan las sombras</translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Dominan los medios tonos</translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation>Dominan las luces</translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Dominan los grises</translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation>Dominan los colores</translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation>Canal rojo</translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation>Canal verde</translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation>Canal azul</translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation>Sin canal rojo</translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation>Sin canal verde</translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation>Sin canal azul</translation>
    </message>
    <message>
        <source>nicht verfügbar</source>
        <translation>no disponible</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>activo</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Layer Effekt: </source>
        <translation>Efecto de capa: </translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>Filtros elegidos</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>Los filtros de la pila actual en el orden en que se aplican</translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation>Activar todos los filtros elegidos</translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>Activar todos los filtros hasta el seleccionado</translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation>Activar solo el filtro seleccionado</translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>Desactivar todos los filtros elegidos</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Modo panorama de 360 grados</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Calcular los filtros de modo que los bordes izquierdo y derecho se unan sin costura</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Mostrar radio sí/no</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Mapeo tonal</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Los filtros de mapeo tonal del catálogo</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Filtros de postprocesado</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Todos los demás filtros del catálogo, filtrados por tipo</translation>
    </message>
    <message>
        <source>alle aktivieren</source>
        <translation>Mostrar todos</translation>
    </message>
    <message>
        <source>Masken Filter</source>
        <translation>Filtros de máscara</translation>
    </message>
    <message>
        <source>Kantenfilter</source>
        <translation>Filtros de bordes</translation>
    </message>
    <message>
        <source>Geometriefilter</source>
        <translation>Filtros de geometría</translation>
    </message>
    <message>
        <source>Belichtungsfilter</source>
        <translation>Filtros de exposición</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Filtros de color</translation>
    </message>
    <message>
        <source>Glättungsfilter</source>
        <translation>Filtros de suavizado</translation>
    </message>
    <message>
        <source>künstlerische Filter</source>
        <translation>Filtros artísticos</translation>
    </message>
    <message>
        <source>alle deaktivieren</source>
        <translation>Ocultar todos</translation>
    </message>
    <message>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation>Buscar filtros por nombre</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Modo experto</translation>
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
        <translation>Grano de película</translation>
    </message>
    <message>
        <source>tooltip Natural Grain Engine</source>
        <translation>Añade grano de película a la imagen terminada</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Random</source>
        <translation>Nuevo patrón aleatorio para el grano</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Reset</source>
        <translation>Restablecer el grano natural</translation>
    </message>
    <message>
        <source>Natürliches Filmkorn</source>
        <translation>Grano natural</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain</source>
        <translation>Activar o desactivar el grano natural</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Formbutton</source>
        <translation>Forma de los granos</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Iso Slider</source>
        <translation>Intensidad del grano como valor ISO</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Size Slider</source>
        <translation>Tamaño de los granos</translation>
    </message>
    <message>
        <source>Wirkungsbereich</source>
        <translation>Rango tonal</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton vollständig</source>
        <translation>Grano en toda la imagen</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter</source>
        <translation>Grano solo en las luces</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton schatten</source>
        <translation>Grano solo en las sombras</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter+schatten</source>
        <translation>Grano en luces y sombras</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain Reset</source>
        <translation>Restablecer el grano fractal</translation>
    </message>
    <message>
        <source>Fraktales Filmkorn</source>
        <translation>Grano fractal</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain</source>
        <translation>Activar o desactivar el grano fractal</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iso Slider</source>
        <translation>Intensidad del grano fractal como valor ISO</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iteration Slider</source>
        <translation>Finura del grano fractal</translation>
    </message>
    <message>
        <source>Bildschärfe</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat1</source>
        <translation>Todos los ajustes de nitidez</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat2</source>
        <translation>Nitidez general</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat3</source>
        <translation>Eliminar neblina y niebla</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat4</source>
        <translation>Reducir la trepidación</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat5</source>
        <translation>Enfocar retratos</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat6</source>
        <translation>Enfocar paisajes</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat7</source>
        <translation>Enfocar obras de arte</translation>
    </message>
    <message>
        <source>Tooltip Sharpen Preset Combobox</source>
        <translation>Elegir un ajuste de nitidez</translation>
    </message>
    <message>
        <source>Automatisch einstellen</source>
        <translation>Ajustar automáticamente</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat1 Auto</source>
        <translation>Ajustar la nitidez según la foto</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat2 Auto</source>
        <translation>Ajustar la corrección según la foto</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat3 Auto</source>
        <translation>Ajustar la nitidez de retrato según la foto</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat Reset</source>
        <translation>Volver a la imagen original</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Methode</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Tooltip SharpenTyp1 Allgemein</source>
        <translation>Nitidez general</translation>
    </message>
    <message>
        <source>Tooltip SharpenTyp2 DeBlur</source>
        <translation>Reducir la trepidación</translation>
    </message>
    <message>
        <source>Tooltip SharpenTyp3 Portrait</source>
        <translation>Optimizar retrato</translation>
    </message>
    <message>
        <source>Schärfen-Farbraum</source>
        <translation>Espacio de color de nitidez</translation>
    </message>
    <message>
        <source>Tooltip SchärfenFarbraum Label</source>
        <translation>Qué colores forman el brillo que se enfoca</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB Mittelwert</source>
        <translation>Media de los colores</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB Auge</source>
        <translation>Como el ojo ve el brillo</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB weiss</source>
        <translation>Todos los colores iguales</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB rot</source>
        <translation>Énfasis en el rojo</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB orange</source>
        <translation>Énfasis en el naranja</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB gelb</source>
        <translation>Énfasis en el amarillo</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB grun</source>
        <translation>Énfasis en el verde</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB cyan</source>
        <translation>Énfasis en el cian</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB blau</source>
        <translation>Énfasis en el azul</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB violett</source>
        <translation>Énfasis en el violeta</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat1 Reset</source>
        <translation>Restablecer la nitidez general</translation>
    </message>
    <message>
        <source>Allgemeine Bildschärfe</source>
        <translation>Nitidez general</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Tooltip SharpenCatTypLum</source>
        <translation>Enfocar solo el brillo</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Tooltip SharpenCatTypRGB</source>
        <translation>Enfocar cada color por separado</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>Tooltip Cat1 Schärfe Slider</source>
        <translation>Intensidad del enfoque</translation>
    </message>
    <message>
        <source>Tooltip Cat1 Qualität Slider</source>
        <translation>Calidad del enfoque</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Reducir ruido</translation>
    </message>
    <message>
        <source>Tooltip Cat1 DeNoise Slider</source>
        <translation>Suprimir el ruido al enfocar</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat2 Reset</source>
        <translation>Restablecer la corrección de trepidación</translation>
    </message>
    <message>
        <source>Verwacklung reduzieren</source>
        <translation>Reducir la trepidación</translation>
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
        <translation>Trepidación pequeña, rápido</translation>
    </message>
    <message>
        <source>Tooltip Sharpen PrimeMode 2 Button</source>
        <translation>Trepidación media</translation>
    </message>
    <message>
        <source>Tooltip Sharpen PrimeMode 3 Button</source>
        <translation>Trepidación fuerte, lento</translation>
    </message>
    <message>
        <source>Korrektur</source>
        <translation>Corrección</translation>
    </message>
    <message>
        <source>Tooltip Cat2 Schärfe Slider</source>
        <translation>Intensidad de la corrección de trepidación</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Tooltip Cat2 Radius Slider</source>
        <translation>Tamaño de la trepidación</translation>
    </message>
    <message>
        <source>Tooltip Cat2 Quality Slider</source>
        <translation>Calidad de la corrección</translation>
    </message>
    <message>
        <source>Feinheit</source>
        <translation>Finura</translation>
    </message>
    <message>
        <source>Tooltip Cat2 Feinheit Slider</source>
        <translation>Finura de la corrección</translation>
    </message>
    <message>
        <source>Tooltip Cat2 DeNoise Slider</source>
        <translation>Suprimir el ruido en la corrección</translation>
    </message>
    <message>
        <source>Tooltip HD Farbschutz Button</source>
        <translation>Proteger los colores en la corrección</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat3 Reset</source>
        <translation>Restablecer la nitidez de retrato</translation>
    </message>
    <message>
        <source>Porträt optimieren</source>
        <translation>Optimizar retrato</translation>
    </message>
    <message>
        <source>Tooltip Cat3 Schärfe Slider</source>
        <translation>Intensidad de la nitidez de retrato</translation>
    </message>
    <message>
        <source>Tooltip Cat3 Feinheit Slider</source>
        <translation>Finura de la nitidez de retrato</translation>
    </message>
    <message>
        <source>Tooltip Cat3 DeNoise Slider</source>
        <translation>Suavizar la piel y suprimir el ruido</translation>
    </message>
    <message>
        <source>Tooltip SharpenGeneral Reset</source>
        <translation>Restablecer los ajustes fotográficos</translation>
    </message>
    <message>
        <source>Fotografische Einstellungen</source>
        <translation>Ajustes fotográficos</translation>
    </message>
    <message>
        <source>Dunst entfernen</source>
        <translation>Eliminar neblina</translation>
    </message>
    <message>
        <source>Tooltip Sharpen Dunst Slider</source>
        <translation>Eliminar neblina y niebla de la imagen</translation>
    </message>
    <message>
        <source>Brillance</source>
        <translation>Brillantez</translation>
    </message>
    <message>
        <source>Tooltip Sharpen Brillance Slider</source>
        <translation>Más brillantez y profundidad</translation>
    </message>
    <message>
        <source>Tooltip Sharpen Brightness Slider</source>
        <translation>Aclarar u oscurecer la imagen</translation>
    </message>
    <message>
        <source>Tooltip Sharpen Color Slider</source>
        <translation>Saturación de color de la imagen</translation>
    </message>
    <message>
        <source>Struktur</source>
        <translation>Estructura</translation>
    </message>
    <message>
        <source>Tooltip Sharpen Struktur Slider</source>
        <translation>Resaltar o suavizar las estructuras finas</translation>
    </message>
    <message>
        <source>ShPr: Benutzer</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>ShPr: Originalbild-Deblur</source>
        <translation>Imagen original</translation>
    </message>
    <message>
        <source>ShPr: Originalbild-Allg</source>
        <translation>Imagen original</translation>
    </message>
    <message>
        <source>ShPr: Originalbild-Portrait</source>
        <translation>Imagen original</translation>
    </message>
    <message>
        <source>ShPr: Schärfe leicht verbessern</source>
        <translation>Mejorar la nitidez ligeramente</translation>
    </message>
    <message>
        <source>ShPr: Schärfe verbessern</source>
        <translation>Mejorar la nitidez</translation>
    </message>
    <message>
        <source>ShPr: Schärfe stark verbessern</source>
        <translation>Mejorar mucho la nitidez</translation>
    </message>
    <message>
        <source>ShPr: Schärfe sehr stark verbessern</source>
        <translation>Mejorar muchísimo la nitidez</translation>
    </message>
    <message>
        <source>ShPr: farbstarkes Bild schärfen</source>
        <translation>Enfocar una imagen colorida</translation>
    </message>
    <message>
        <source>ShPr: leichten Dunst entfernen</source>
        <translation>Eliminar neblina ligera</translation>
    </message>
    <message>
        <source>ShPr: deutlichen Dunst entfernen</source>
        <translation>Eliminar neblina notable</translation>
    </message>
    <message>
        <source>ShPr: starken Dunst entfernen</source>
        <translation>Eliminar neblina fuerte</translation>
    </message>
    <message>
        <source>ShPr: intensiven Dunst entfernen</source>
        <translation>Eliminar neblina intensa</translation>
    </message>
    <message>
        <source>ShPr: geringe Verwacklung korrigieren</source>
        <translation>Corregir trepidación leve</translation>
    </message>
    <message>
        <source>ShPr: feine Verwacklung korrigieren</source>
        <translation>Corregir trepidación fina</translation>
    </message>
    <message>
        <source>ShPr: deutliche Verwacklung korrigieren</source>
        <translation>Corregir trepidación notable</translation>
    </message>
    <message>
        <source>ShPr: starke Verwacklung korrigieren</source>
        <translation>Corregir trepidación fuerte</translation>
    </message>
    <message>
        <source>ShPr: intensive Verwacklung korrigieren</source>
        <translation>Corregir trepidación intensa</translation>
    </message>
    <message>
        <source>ShPr: maximale Verwacklung korrigieren</source>
        <translation>Corregir trepidación máxima</translation>
    </message>
    <message>
        <source>ShPr: Porträt - geringe Schärfe</source>
        <translation>Retrato - nitidez leve</translation>
    </message>
    <message>
        <source>ShPr: Porträt - feine Schärfe</source>
        <translation>Retrato - nitidez fina</translation>
    </message>
    <message>
        <source>ShPr: Porträt - deutliche Schärfe</source>
        <translation>Retrato - nitidez notable</translation>
    </message>
    <message>
        <source>ShPr: Porträt - hohe Schärfe</source>
        <translation>Retrato - nitidez alta</translation>
    </message>
    <message>
        <source>ShPr: Porträt - Soft-Look</source>
        <translation>Retrato - aspecto suave</translation>
    </message>
    <message>
        <source>ShPr: Porträt - Schwarz-Weiß</source>
        <translation>Retrato - blanco y negro</translation>
    </message>
    <message>
        <source>Korrektur nicht notwendig</source>
        <translation>No es necesaria la corrección</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Ihr eingeladenes Foto macht einen scharfen Eindruck. Von einer Unschärfekorrektur wird abgeraten, um den Eindruck der Überschärfung zu vermeiden.</source>
        <translation>Su foto ya parece nítida. No se recomienda corregir el desenfoque para evitar un aspecto sobreenfocado.</translation>
    </message>
    <message>
        <source>Das Foto macht bereits einen brillanten Eindruck. Von einer Dunst &amp; Nebelkorrektur wird abgeraten.</source>
        <translation>La foto ya tiene un aspecto brillante. No se recomienda corregir la neblina y la niebla.</translation>
    </message>
    <message>
        <source>HD Farbschutz: aktiv</source>
        <translation>Protección de color HD: activa</translation>
    </message>
    <message>
        <source>HD Farbschutz: nicht aktiv</source>
        <translation>Protección de color HD: inactiva</translation>
    </message>
    <message>
        <source>Prime Plus aktivieren</source>
        <translation>Activar Prime Plus</translation>
    </message>
    <message>
        <source>Wollen Sie den Prime Plus Modus aktivieren?</source>
        <translation>¿Desea activar el modo Prime Plus?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>Conversión a escala de grises</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Restablecer el filtro de color</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>Sin filtro de color (blanco)</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Filtro rojo</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Filtro naranja</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Filtro amarillo</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Filtro verde</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Filtro cian</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Filtro azul</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Filtro violeta</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Tono</translation>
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
        <translation>Tono del filtro para la conversión a blanco y negro</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>débil</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fuerte</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Intensidad del filtro de color para la conversión a blanco y negro</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation>Protección de detalles</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Crepúsculo</translation>
    </message>
    <message>
        <source>Farbtonungen</source>
        <translation>Virado de color</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation>Tipo de película</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>Calidad JPG</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Granulado</translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation>Efecto de luz</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Noche</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Luz diurna</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation>Quitar el virado de color</translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation>Virado 1: sepia y azul</translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation>Virado 2: azul y oro</translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation>Virado 3: verde y púrpura</translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation>Virado 4: cian y rojo</translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation>Virado 5: lima y violeta</translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation>Virado 6: violeta y lima</translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation>Virado 7: amarillo y azul</translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation>Virado 8: rojo y cian</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Comparar todos los tipos de película</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Elija el tipo de película cuyo aspecto se aplica a la imagen</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Aplicar el tipo de película después de los filtros</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Aplicar el tipo de película antes de los filtros</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Sin tipo de película</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Autor</source>
        <translation>Autor de la animación web</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Title</source>
        <translation>Título de la animación web</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Guardar animación web</translation>
    </message>
    <message>
        <source>Web-Animationen</source>
        <translation>Animaciones web</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>bajo</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>alto</translation>
    </message>
    <message>
        <source>tooltip ColorTones Angle Slider</source>
        <translation>Tono del virado</translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>Opacidad del virado</translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>Saturación de los colores del virado</translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Virado de la imagen en dos colores</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Cantidad de grano</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>Intensidad del tipo de película</translation>
    </message>
    <message>
        <source>tooltip Jpg-Qualität</source>
        <translation>Calidad JPG de los fotogramas</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Mapeo tonal con luz de crepúsculo</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Mapeo tonal con luz nocturna</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Mapeo tonal con luz diurna</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>Efecto de luz del mapeo tonal</translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>Protege los detalles finos en los bordes</translation>
    </message>
    <message>
        <source>tooltip Web-Animation speichern</source>
        <translation>Guardar la animación como página web</translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation>Animaciones para la web</translation>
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
        <translation>¿Borrar todas las tendencias?</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Desactivar todo</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Activar todo</translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation>Hormigón/nubes</translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation>Flores</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation>Hojas de otoño</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>Cielo</translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation>Cielo/nubes</translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation>Madera/piedras</translation>
    </message>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation>Abrir ventana de corrección</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Arañazos/suciedad del sensor</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Luces</translation>
    </message>
    <message>
        <source>Lokale Anpassungen öffnen</source>
        <translation>Abrir ajustes locales</translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Medios tonos</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Asistente de optimización</translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation>Tipo de optimización: clave alta</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation>Tipo de optimización: clave baja</translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation>Tipo de optimización: brillante</translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation>Tipo de optimización: fino</translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Tipo de optimización: colores apagados</translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation>Tipo de optimización: intenso</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation>Tipo de optimización: natural</translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation>Tipo de optimización: suave</translation>
    </message>
    <message>
        <source>RadarWindow Button</source>
        <translation>Vista comparativa</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Arena</translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation>Arena/piedras</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Sombras</translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation>Nieve/nubes</translation>
    </message>
    <message>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation>¿Desea borrar todas las tendencias?</translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation>Asistente de estructura</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>Elegir el tipo de optimización</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Borrar todas las tendencias</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Mostrar la imagen con cada tipo de optimización</translation>
    </message>
    <message>
        <source>Tooltip RadarWindow Button</source>
        <translation>Abrir la ventana de comparación con la imagen antes y después del posprocesado</translation>
    </message>
    <message>
        <source>Vergleichsansicht</source>
        <translation>Vista comparativa</translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation>Agua/cielo</translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation>Nubes/espuma</translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation>Nubes/niebla</translation>
    </message>
    <message>
        <source>andere</source>
        <translation>otros</translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation>cielo azul</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>oscuro</translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation>nitidez baja</translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation>color débil</translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation>hojas verdes</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>claro</translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation>nitidez alta</translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation>color intenso</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>lokale Anpassungen</source>
        <translation>Ajustes locales</translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation>nitidez media</translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation>color normal</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>dinámica óptima</translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation>reducción de ruido óptima</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>claridad óptima</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>nitidez óptima</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>tono óptimo</translation>
    </message>
    <message>
        <source>organisch</source>
        <translation>orgánico</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>más débil</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>más fuerte</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Activar o desactivar la reducción de ruido óptima</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Desplazar la reducción de ruido respecto a la propuesta</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Activar o desactivar la dinámica de color óptima</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Desplazar la dinámica de color respecto a la propuesta</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Activar o desactivar el tono óptimo</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Desplazar el tono respecto a la propuesta</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Activar o desactivar la claridad óptima</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Desplazar la claridad respecto a la propuesta</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Abrir la ventana para quitar arañazos y suciedad del sensor</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Quitar arañazos y suciedad del sensor copiando de zonas cercanas</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Optimización automática de la imagen</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Activar todas las optimizaciones</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Desactivar todas las optimizaciones</translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>Opacidad de la optimización</translation>
    </message>
    <message>
        <source>tooltip Radar groupBox</source>
        <translation>Lupa: la imagen antes y después del posprocesado a resolución completa alrededor del ratón. Un clic en ella cambia la vista.</translation>
    </message>
    <message>
        <source>Lupe fixieren: %1</source>
        <translation>Fijar la lupa: %1</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Activar o desactivar la nitidez óptima</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Desplazar la nitidez respecto a la propuesta</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter</source>
        <translation>Pintar ajustes en partes de la imagen</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter an/aus</source>
        <translation>Activar o desactivar los ajustes locales</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Öffnen</source>
        <translation>Abrir la ventana de ajustes locales</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Activar o desactivar las correcciones de arañazos y suciedad</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Suavizado de la estructura detectada</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>Cuánto participa esta clase de estructura</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Tipo de escena: casco antiguo</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Tipo de escena: flores</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Tipo de escena: saturación</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>Poner las cuatro clases al 100%</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Tipo de escena: luminancia</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Tipo de escena: paisaje</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Tipo de escena: montañas nevadas</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Tipo de escena: nitidez</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Tipo de escena: playa</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Tipo de escena: bosque</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Tipo de escena: desierto</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>Poner las cuatro clases al 0%</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>Sin tipo de escena</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Mostrar la estructura detectada en la imagen</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Clasificar la imagen por tipo de escena y ponderar sus estructuras</translation>
    </message>
</context>
<context>
    <name>TavProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Progreso</translation>
    </message>
</context>
<context>
    <name>TavProgressWindow</name>
    <message>
        <source>Fortfahren</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>Se ha producido un error: consulte el registro o continúe</translation>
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
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TavTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Ventana de comparación</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Divisor vertical: antes a la izquierda, después a la derecha</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Divisor horizontal</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Divisor diagonal de arriba a la derecha a abajo a la izquierda</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Divisor diagonal de arriba a la izquierda a abajo a la derecha</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Intercambiar las dos imágenes</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Vista de luminancia activada/desactivada</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Marcado de luminancia: cerca de los umbrales, entre ellos o fuera de ellos</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Umbral de luminancia inferior y superior; doble clic en un control para restablecerlo</translation>
    </message>
</context>
<context>
    <name>TavImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Modo de vista previa activado/desactivado</translation>
    </message>
    <message>
        <source>Tooltip DisplayQuality</source>
        <translation>Calidad de visualización: escalado suavizado de la vista previa activado/desactivado</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation>Mostrar píxeles recortados</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>menor</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>más grande</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Mostrar/ocultar funciones adicionales</translation>
    </message>
    <message>
        <source>Belichtungsreihe zuschneiden</source>
        <translation>Recortar serie de exposiciones</translation>
    </message>
    <message>
        <source>horizontal spiegeln COLOR SILVER</source>
        <translation>Reflejar horizontalmente</translation>
    </message>
    <message>
        <source>vertikal spiegeln COLOR SILVER</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>90 Grad nach links drehen COLOR SILVER</source>
        <translation>Girar 90 grados a la izquierda</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen COLOR SILVER</source>
        <translation>Girar 90 grados a la derecha</translation>
    </message>
    <message>
        <source>SPEICHERN</source>
        <translation>GUARDAR</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>píxeles</translation>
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
        <translation>Posición</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Creando miniaturas de vista previa</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>Creando galería</translation>
    </message>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation>Espere un momento, por favor</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>ESC para cancelar</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minuto</translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>Tiempo de cálculo restante</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>Activar todos los filtros elegidos</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>Activar todos los filtros hasta este</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>Activar solo este filtro</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>Desactivar todos los filtros elegidos</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>TavPresetsDockWidget</name>
    <message>
        <source>Preset Title</source>
        <translation>Ajustes preestablecidos</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>Surrealista</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Paisaje</translation>
    </message>
    <message>
        <source>Architektur</source>
        <translation>Arquitectura</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Künstlerisch</source>
        <translation>Artístico</translation>
    </message>
    <message>
        <source>Tooltip PP Preset Suchfilter</source>
        <translation>Buscar ajustes por nombre o etiqueta</translation>
    </message>
    <message>
        <source>Tooltip PP Preset SearchTag Combobox</source>
        <translation>Elegir una etiqueta de búsqueda</translation>
    </message>
    <message>
        <source>SearchTag Benutzer</source>
        <translation>Búsqueda propia</translation>
    </message>
    <message>
        <source>SearchTag leer</source>
        <translation>Todas las etiquetas</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Haga clic para aplicar este ajuste</translation>
    </message>
    <message>
        <source>TavPresetsDockWidget torvale</source>
        <translation>Ajustes: elija una miniatura para aplicar su pila de filtros a la imagen. Filtre la lista con el campo de búsqueda o una etiqueta.</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Error crítico</translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation>No se encontraron ajustes de posprocesado. Vuelva a instalar el programa...</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Leere Auswahl</source>
        <translation>Selección vacía</translation>
    </message>
    <message>
        <source>Aktuell sind keine Voreinstellungen ausgewählt</source>
        <translation>No hay ajustes seleccionados en este momento</translation>
    </message>
    <message>
        <source>Viele Bilder zur Berechnung</source>
        <translation>Muchas imágenes para calcular</translation>
    </message>
    <message>
        <source>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</source>
        <translation>Hay muchísimos ajustes activos para el explorador. ¿Desea calcularlos todos?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Soll die Berechnung der Vorschaubilder wirklich abgebrochen werden?</source>
        <translation>¿Desea cancelar realmente el cálculo de las vistas previas?</translation>
    </message>
    <message>
        <source>Die Datei "%1" konnte nicht geschrieben, umbenannt oder gelöscht werden.</source>
        <translation>No se pudo escribir, renombrar o eliminar el archivo "%1".</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copiar ajuste</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Eliminar ajuste</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Guardar ajustes</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Importar ajustes</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Exportar ajuste</translation>
    </message>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Combinar ajustes</translation>
    </message>
    <message>
        <source>Variantenbrowser</source>
        <translation>Explorador de variantes</translation>
    </message>
    <message>
        <source>HTML-Galerie erstellen</source>
        <translation>Crear galería HTML</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>Ajustes importados:</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Ajustes ya existentes:</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Ajustes incompatibles:</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Ajustes defectuosos:</translation>
    </message>
    <message>
        <source>Zu Addons gehörende Presets:</source>
        <translation>Ajustes que pertenecen a complementos:</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Importación de ajustes</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MiAjuste</translation>
    </message>
    <message>
        <source>created with</source>
        <translation>creado con</translation>
    </message>
    <message>
        <source>Berechnung abbrechen?</source>
        <translation>¿Cancelar el cálculo?</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Galería</translation>
    </message>
    <message>
        <source>Es ist kein Bild geladen.</source>
        <translation>No hay ninguna imagen cargada.</translation>
    </message>
    <message>
        <source>Vorschaumodus?</source>
        <translation>¿Modo de vista previa?</translation>
    </message>
    <message>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation>¿Crear la galería con el tamaño de vista previa?</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>Originalbild</source>
        <translation>Imagen original</translation>
    </message>
    <message>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation>¿Desea cancelar realmente el cálculo de la galería?</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Cámara</translation>
    </message>
</context>
<context>
    <name>TavPresetGroupBox</name>
    <message>
        <source>Duplizieren</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Guardar ajustes</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation>Restablecer ajuste</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung "%1" wirklich zurückgesetzt werden?</source>
        <translation>¿Desea restablecer realmente el ajuste "%1"?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copiar ajuste</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Introduzca un nombre:</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>Renombrar ajuste</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Introduzca un nombre nuevo:</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Eliminar ajuste</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung "%1" wirklich gelöscht werden?</source>
        <translation>¿Desea eliminar realmente el ajuste "%1"?</translation>
    </message>
    <message>
        <source>Die Datei "%1" konnte nicht geschrieben werden.</source>
        <translation>No se pudo escribir el archivo "%1".</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TavAlgorithmBrowser</name>
    <message>
        <source>Variantenbrowser</source>
        <translation>Explorador de variantes</translation>
    </message>
    <message>
        <source>Varianten-Browser</source>
        <translation>Explorador de variantes</translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation>Cerrar explorador</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Cierra el explorador sin elegir</translation>
    </message>
</context>
<context>
    <name>TavPresetCombineWindow</name>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Combinar ajustes</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>Ajuste A</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Ajuste A aplicado a la imagen actual</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Ajuste B</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Ajuste B aplicado a la imagen actual</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>La combinación: los filtros de A seguidos de los de B</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Sumar</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Combinar los ajustes</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Cancelar la combinación</translation>
    </message>
    <message>
        <source>TavPresetCombineWindow Addition</source>
        <translation>Elija dos ajustes, A y B. El nuevo ajuste aplica los filtros de A seguidos de los de B. Confirme con "Combinar" y asígnele un nombre; se guarda como ajuste de usuario.</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Introduzca un nombre:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Vista dividida: original a la izquierda, resultado a la derecha</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Vista dividida: resultado a la izquierda, original a la derecha</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>En paralelo: original a la izquierda, resultado a la derecha</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>En paralelo: resultado a la izquierda, original a la derecha</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Mostrar la vista general de toda la imagen</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Lupa bajo el ratón</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Lupa centrada en el ratón</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Lupa junto al ratón</translation>
    </message>
</context>
<context>
    <name>CSuRe_InfoAera</name>
    <message>
        <source>Compare Window Processed Image FAMILY_TORVALE</source>
        <translation>Imagen procesada</translation>
    </message>
    <message>
        <source>Compare Window Original Image FAMILY_TORVALE</source>
        <translation>Imagen original</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Compare Window Accept</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Compare Window Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept</source>
        <translation>Cerrar la vista de comparación</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard</source>
        <translation>Cerrar la vista de comparación y descartar</translation>
    </message>
</context>
<context>
    <name>TavTimelineDockWidget</name>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Cargar este punto de deshacer</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Eliminar este punto de deshacer</translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation>entrada de deshacer</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>entradas de deshacer</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>disponibles</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Eliminar un punto de deshacer</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>¿Seguro que desea eliminar este punto de deshacer?</translation>
    </message>
    <message>
        <source>Der Undo-Punkt konnte nicht gelöscht werden. Die Timeline bleibt unverändert.</source>
        <translation>No se pudo eliminar el punto de deshacer. La línea de tiempo no cambia.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Undo-Punkt laden</source>
        <translation>Cargar punto de deshacer</translation>
    </message>
    <message>
        <source>Die letzte Änderung ist in keinem Undo-Punkt gesichert. Soll sie vor dem Laden als Undo-Punkt gesichert werden?</source>
        <translation>El último cambio no está guardado en ningún punto de deshacer. ¿Guardarlo como punto de deshacer antes de cargar?</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation>Reproductor de secuencias</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Reproducir adelante y atrás</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Reproducir hacia delante</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Reproducir hacia atrás</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Reproducir o pausar</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Velocidad de reproducción</translation>
    </message>
</context>
<context>
    <name>CSePlTopControls</name>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Fundido entre imágenes vecinas</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Ponderación</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>Cuánto pesa cada píxel según su peso de fusión</translation>
    </message>
</context>
<context>
    <name>CSePlBottomControls</name>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Volver a los valores predeterminados</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Cerrar el reproductor de secuencias</translation>
    </message>
</context>
<context>
    <name>TavPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Visor de panoramas</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Volver a la vista inicial</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Invertir la dirección vertical de arrastre</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Invertir la dirección horizontal de arrastre</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Mirar alrededor automáticamente</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Salir del visor de panoramas</translation>
    </message>
</context>
<context>
    <name>TavAboutWindow</name>
    <message>
        <source>About Legal Text</source>
        <translation>© TORVALE. Todos los derechos reservados.&lt;br/&gt;Página web: &lt;a href="CODE_HOMEPAGEURL"&gt;CODE_HOMEPAGEURL&lt;/a&gt;&lt;/H4&gt;</translation>
    </message>
    <message>
        <source>Über Torvale Quorvels</source>
        <translation>Acerca de Torvale Quorvels</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Licencias</translation>
    </message>
    <message>
        <source>About credits Liste</source>
        <translation>Este programa utiliza: Qt 6, FreeImage, Exiv2, OpenCL y PoCL.</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>Qt 6: LGPL v3&lt;br/&gt;FreeImage: FreeImage Public License&lt;br/&gt;Exiv2: GPL v2&lt;br/&gt;PoCL: MIT</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Cerrar la ventana</translation>
    </message>
</context>
<context>
    <name>TavExifDockwidget</name>
    <message>
        <source>GPS auf Google Maps öffnen</source>
        <translation>Abrir la posición GPS en el mapa</translation>
    </message>
    <message>
        <source>tooltip GPS auf Google Maps öffnen</source>
        <translation>Muestra en un mapa del navegador dónde se tomó la imagen</translation>
    </message>
</context>
<context>
    <name>TavGradientWindow</name>
    <message>
        <source>Select a Gradient Preset</source>
        <translation>Seleccionar un degradado</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Elegir este degradado</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Cerrar la ventana</translation>
    </message>
</context>
<context>
    <name>TavHistogramDockWidget</name>
    <message>
        <source>Luminanz</source>
        <translation>Luminancia</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Muestra la distribución de la luminancia</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Muestra la distribución del canal rojo</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Muestra la distribución del canal verde</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Muestra la distribución del canal azul</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>acumulativo</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Muestra la distribución acumulada</translation>
    </message>
</context>
<context>
    <name>TavHistoryView</name>
    <message>
        <source>Datei nicht gefunden: verschoben oder gelöscht</source>
        <translation>Archivo no encontrado: movido o eliminado</translation>
    </message>
    <message>
        <source>History Viewer</source>
        <translation>Visor del historial</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>tooltip Histoyview ImageButton</source>
        <translation>Muestra las imágenes cargadas recientemente</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Proyectos</translation>
    </message>
    <message>
        <source>tooltip Histoyview ProjectButton</source>
        <translation>Muestra los proyectos guardados recientemente</translation>
    </message>
    <message>
        <source>Tooltip History Daysback</source>
        <translation>Periodo de las entradas mostradas</translation>
    </message>
    <message>
        <source>heute</source>
        <translation>hoy</translation>
    </message>
    <message>
        <source>1 Woche</source>
        <translation>1 semana</translation>
    </message>
    <message>
        <source>1 Monat</source>
        <translation>1 mes</translation>
    </message>
    <message>
        <source>3 Monate</source>
        <translation>3 meses</translation>
    </message>
    <message>
        <source>1 Jahr</source>
        <translation>1 año</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>todas</translation>
    </message>
    <message>
        <source>History löschen</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>tooltip History löschen</source>
        <translation>Borra todas las entradas del historial</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>tooltip History automatisch</source>
        <translation>Recorre todas las entradas automáticamente</translation>
    </message>
    <message>
        <source>History Exit</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>tooltip Historyview verlassen</source>
        <translation>Cierra el historial sin elegir</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>megapíxeles</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation>Añadido</translation>
    </message>
    <message>
        <source>keine Einträge gefunden</source>
        <translation>no se encontraron entradas</translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation>¿Borrar historial?</translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>¿Desea borrar definitivamente todas las entradas del historial?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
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
        <translation>Personalizar el estilo de la interfaz</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Personalizar estilo</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Haga clic o arrastre para elegir el color base</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>El color base elegido</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>diseño claro</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Colores más claros para una interfaz clara</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>diseño redondeado</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Esquinas redondeadas para botones y marcos</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Aplica el color elegido</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Cierra la ventana sin cambios</translation>
    </message>
</context>
<context>
    <name>TavTMStyleWindow</name>
    <message>
        <source>Select a TMStyle Preset</source>
        <translation>Seleccionar un estilo HDR</translation>
    </message>
    <message>
        <source>Welchen HDR-Stil bevorzugen Sie?</source>
        <translation>¿Qué estilo HDR prefiere?</translation>
    </message>
    <message>
        <source>TMStyle 1 Name</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>TMStyle 2 Name</source>
        <translation>Equilibrado</translation>
    </message>
    <message>
        <source>TMStyle 3 Name</source>
        <translation>Intenso</translation>
    </message>
    <message>
        <source>TMStyle 4 Name</source>
        <translation>Dramático</translation>
    </message>
    <message>
        <source>TMStyle 5 Name</source>
        <translation>Artístico</translation>
    </message>
    <message>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <translation>Elegir este estilo HDR</translation>
    </message>
</context>
<context>
    <name>TavWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation>Bienvenido</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Mostrar siempre esta ventana</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Die Einstellung des Willkommensfensters konnte nicht gespeichert werden:</source>
        <translation>No se pudo guardar el ajuste de la ventana de bienvenida:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TavPositionPicker</name>
    <message>
        <source>Kurve speichern</source>
        <translation>Guardar curva</translation>
    </message>
    <message>
        <source>Die Kurve konnte nicht gespeichert werden:</source>
        <translation>No se pudo guardar la curva:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>eigene Kurve</source>
        <translation>curva personalizada</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>lineal</translation>
    </message>
    <message>
        <source>überbelichtet</source>
        <translation>sobreexpuesta</translation>
    </message>
    <message>
        <source>unterbelichtet</source>
        <translation>subexpuesta</translation>
    </message>
    <message>
        <source>komprimieren</source>
        <translation>comprimir</translation>
    </message>
    <message>
        <source>spreizen</source>
        <translation>expandir</translation>
    </message>
    <message>
        <source>stark komprimieren</source>
        <translation>comprimir mucho</translation>
    </message>
    <message>
        <source>überspreizen</source>
        <translation>sobreexpandir</translation>
    </message>
    <message>
        <source>helle Lichter</source>
        <translation>luces brillantes</translation>
    </message>
    <message>
        <source>tiefe Schatten</source>
        <translation>sombras profundas</translation>
    </message>
    <message>
        <source>Artwork</source>
        <translation>Artístico</translation>
    </message>
    <message>
        <source>invertiert</source>
        <translation>invertida</translation>
    </message>
    <message>
        <source>gleichmäßig</source>
        <translation>uniforme</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>luces</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>tonos medios</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>sombras</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>extremos</translation>
    </message>
    <message>
        <source>ansteigend</source>
        <translation>ascendente</translation>
    </message>
    <message>
        <source>Extreme ausnehmen</source>
        <translation>excluir extremos</translation>
    </message>
    <message>
        <source>Lichter schützen</source>
        <translation>proteger luces</translation>
    </message>
    <message>
        <source>Schatten schützen</source>
        <translation>proteger sombras</translation>
    </message>
    <message>
        <source>Lichter und Schatten schützen</source>
        <translation>proteger luces y sombras</translation>
    </message>
    <message>
        <source>zentriert</source>
        <translation>centrada</translation>
    </message>
    <message>
        <source>eSplGradation custom</source>
        <translation>curva personalizada</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>lineal</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>sobreexpuesta</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>subexpuesta</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>comprimir</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>expandir</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>comprimir mucho</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>sobreexpandir</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>luces brillantes</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>sombras profundas</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>Artístico</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>invertida</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>curva personalizada</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>uniforme</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>luces</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>tonos medios</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>sombras</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>extremos</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>ascendente</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>excluir extremos</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>proteger luces</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>proteger sombras</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>proteger luces y sombras</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>centrada</translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation>Tomar un color de la imagen</translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Elegir la posición en la imagen</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Copiar la curva</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Pegar la curva copiada</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Guardar la curva en un archivo</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Cargar una curva de un archivo</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Folgende Einstellungsdateien konnten nicht geschrieben werden:</source>
        <translation>No se han podido escribir los siguientes archivos de configuración:</translation>
    </message>
</context>
<context>
    <name>HandOver</name>
    <message>
        <source>Das Programm läuft bereits, hat die Übergabe aber nicht angenommen.</source>
        <translation>El programa ya se está ejecutando, pero no aceptó la entrega.</translation>
    </message>
    <message>
        <source>Das Programm läuft bereits: die Datei wurde an sein Fenster übergeben.</source>
        <translation>El programa ya se está ejecutando: el archivo se entregó a su ventana.</translation>
    </message>
    <message>
        <source>Das Programm läuft bereits: sein Fenster wurde benachrichtigt.</source>
        <translation>El programa ya se está ejecutando: se notificó a su ventana.</translation>
    </message>
    <message>
        <source>Es zeigt sein Fenster auf der Anzeige %1.</source>
        <translation>Muestra su ventana en la pantalla %1.</translation>
    </message>
</context>
<context>
    <name>TavShortcutWindow</name>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Resumen de atajos de teclado</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Abrir en el navegador</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Abrir la lista de atajos como página HTML en el navegador</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Cerrar esta ventana</translation>
    </message>
    <message>
        <source>Category [Menu]</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>Vista de imagen</translation>
    </message>
    <message>
        <source>Category [RawModule]</source>
        <translation>Módulo RAW</translation>
    </message>
    <message>
        <source>Category [HistoryViewer]</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Category [SelectivePainter]</source>
        <translation>Pintura selectiva</translation>
    </message>
    <message>
        <source>Category [StencilPainter]</source>
        <translation>Plantillas</translation>
    </message>
    <message>
        <source>Category [CropWindow]</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>[Menu]helpAct</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>[Menu]htmlhelpAct</source>
        <translation>Manual (HTML)</translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>Página de inicio</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Abrir proyecto...</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Guardar proyecto como...</translation>
    </message>
    <message>
        <source>[Menu]loadImageAct</source>
        <translation>Cargar imagen individual...</translation>
    </message>
    <message>
        <source>[Menu]loadExposureLatitudeAct</source>
        <translation>Cargar serie de exposiciones...</translation>
    </message>
    <message>
        <source>[Menu]saveResultImageAct</source>
        <translation>Guardar imagen resultante...</translation>
    </message>
    <message>
        <source>[Menu]printResultImageAct</source>
        <translation>Imprimir imagen resultante...</translation>
    </message>
    <message>
        <source>[Menu]clipboardResultImageAct</source>
        <translation>Copiar imagen resultante al portapapeles...</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Abrir imagen resultante en otro programa</translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Exportar serie de exposiciones...</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Establecer punto de deshacer</translation>
    </message>
    <message>
        <source>[Menu]getUndoAct</source>
        <translation>Restaurar punto de deshacer</translation>
    </message>
    <message>
        <source>[Menu]timelineWindowAct</source>
        <translation>Línea de tiempo</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>[Menu]rawModuleAct</source>
        <translation>Ventana de ajustes RAW</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Mapeo tonal/Posprocesado</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>Revelado RAW...</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Restablecer ventanas</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Preferencias...</translation>
    </message>
    <message>
        <source>[Menu]batchProcessingAct</source>
        <translation>Procesamiento por lotes...</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Página web de Torvale Quorvels</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>Acerca de Torvale Quorvels...</translation>
    </message>
    <message>
        <source>[Menu]showExifAct</source>
        <translation>Información Exif</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Histograma</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Mostrar/ocultar interfaz</translation>
    </message>
    <message>
        <source>[Menu]frameColorAct</source>
        <translation>Cambiar color del marco</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>[RawModule]zoomIn</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>[RawModule]zoomOut</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomIn</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomOut</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomIn</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomOut</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>[Other]zoomFitToScreen</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Tamaño real (1:1)</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoom1To1</source>
        <translation>Tamaño real (1:1)</translation>
    </message>
    <message>
        <source>[Other]magnifierLock</source>
        <translation>Bloquear lupa</translation>
    </message>
    <message>
        <source>[HistoryViewer]previousPage</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>[HistoryViewer]nextPage</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>[HistoryViewer]toStart</source>
        <translation>Primera entrada</translation>
    </message>
    <message>
        <source>[HistoryViewer]toEnd</source>
        <translation>Última entrada</translation>
    </message>
    <message>
        <source>[HistoryViewer]toPrev</source>
        <translation>Entrada anterior</translation>
    </message>
    <message>
        <source>[HistoryViewer]toNext</source>
        <translation>Entrada siguiente</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAdd</source>
        <translation>Pintar: añadir</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAddClip</source>
        <translation>Pintar: añadir hasta el borde</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtract</source>
        <translation>Pintar: quitar</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtractClip</source>
        <translation>Pintar: quitar hasta el borde</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSmooth</source>
        <translation>Pintar: suavizar</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModePick</source>
        <translation>Tomar color</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeFill</source>
        <translation>Rellenar área</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeFill</source>
        <translation>Pincel: relleno</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeRaycast</source>
        <translation>Pincel: búsqueda por rayos</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizeMinusB</source>
        <translation>Pincel más pequeño</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizePlusB</source>
        <translation>Pincel más grande</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityMinus</source>
        <translation>Reducir opacidad</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityPlus</source>
        <translation>Aumentar opacidad</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectMinus</source>
        <translation>Reducir detección de bordes</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectPlus</source>
        <translation>Aumentar detección de bordes</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessMinus</source>
        <translation>Reducir suavidad</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessPlus</source>
        <translation>Aumentar suavidad</translation>
    </message>
    <message>
        <source>[SelectivePainter]undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>[SelectivePainter]toggleMaskOpacity</source>
        <translation>Alternar opacidad de la máscara</translation>
    </message>
    <message>
        <source>[StencilPainter]moveLeft</source>
        <translation>Mover a la izquierda</translation>
    </message>
    <message>
        <source>[StencilPainter]moveRight</source>
        <translation>Mover a la derecha</translation>
    </message>
    <message>
        <source>[StencilPainter]moveUp</source>
        <translation>Mover hacia arriba</translation>
    </message>
    <message>
        <source>[StencilPainter]moveDown</source>
        <translation>Mover hacia abajo</translation>
    </message>
    <message>
        <source>[StencilPainter]selectPrevious</source>
        <translation>Seleccionar plantilla anterior</translation>
    </message>
    <message>
        <source>[StencilPainter]selectNext</source>
        <translation>Seleccionar plantilla siguiente</translation>
    </message>
    <message>
        <source>[StencilPainter]enableStencils</source>
        <translation>Plantillas sí/no</translation>
    </message>
    <message>
        <source>[StencilPainter]newStencil</source>
        <translation>Nueva plantilla</translation>
    </message>
    <message>
        <source>[StencilPainter]deleteSelected</source>
        <translation>Eliminar plantilla seleccionada</translation>
    </message>
    <message>
        <source>[StencilPainter]sizePlus</source>
        <translation>Plantilla más grande</translation>
    </message>
    <message>
        <source>[StencilPainter]sizeMinus</source>
        <translation>Plantilla más pequeña</translation>
    </message>
    <message>
        <source>[CropWindow]moveLeft</source>
        <translation>Mover recorte a la izquierda</translation>
    </message>
    <message>
        <source>[CropWindow]moveRight</source>
        <translation>Mover recorte a la derecha</translation>
    </message>
    <message>
        <source>[CropWindow]moveUp</source>
        <translation>Mover recorte hacia arriba</translation>
    </message>
    <message>
        <source>[CropWindow]moveDown</source>
        <translation>Mover recorte hacia abajo</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Re Pág</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Av Pág</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Flecha arriba</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Flecha abajo</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Flecha izquierda</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Flecha derecha</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Mayús</translation>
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
        <translation>Supr</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Inicio</translation>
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
        <translation>Proporción de la imagen</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB</source>
        <translation>Proporción propia A:B</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Foto</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Kleinst</source>
        <translation>Formato medio 4,5 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Klassisch</source>
        <translation>Formato medio 6 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Rechteckig</source>
        <translation>Formato medio 6 x 7</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Gross</source>
        <translation>Formato medio 6 x 9</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Pocket_Film</source>
        <translation>Película de bolsillo</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Instamatic_Filme</source>
        <translation>Película Instamatic</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Kleinbild_Halbformate</source>
        <translation>Medio formato de 35 mm</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Minox_Filme</source>
        <translation>Película Minox</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Portraet</source>
        <translation>Retrato</translation>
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
        <translation>Proporción áurea</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte</source>
        <translation>Postal</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_Gross</source>
        <translation>Postal grande</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US</source>
        <translation>Postal EE. UU.</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US_Gross</source>
        <translation>Postal EE. UU. grande</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Monitor</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>(hoch)</source>
        <translation>(vertical)</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset Aspect Ratio</source>
        <translation>Restablecer la selección</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio</source>
        <translation>Proporción del recorte</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value A</source>
        <translation>Anchura A de la proporción propia</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value B</source>
        <translation>Altura B de la proporción propia</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines None</source>
        <translation>Sin líneas de ayuda</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenerSchnitt</source>
        <translation>Líneas de ayuda en proporción áurea</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines Drittel</source>
        <translation>Líneas de ayuda de la regla de los tercios</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral</source>
        <translation>Espiral áurea</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Marking</source>
        <translation>Marcar el centro</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipX</source>
        <translation>Reflejar la espiral horizontalmente</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipY</source>
        <translation>Reflejar la espiral verticalmente</translation>
    </message>
</context>
<context>
    <name>CCropSubtitleControls</name>
    <message>
        <source>Texteingabe</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Texto que se escribe en la imagen guardada</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Texto sobre una banda oscura</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Texto pequeño</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Texto normal</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Texto grande</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Texto abajo</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Texto arriba</translation>
    </message>
</context>
<context>
    <name>CCropBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Restablecer el recorte, la proporción y el texto</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Guardar la imagen con este recorte y texto</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Recortar las imágenes a esta selección</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>No recortar las imágenes</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>Crop Window Title</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Recortar las imágenes</translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Klare Linien</source>
        <translation>Líneas nítidas</translation>
    </message>
    <message>
        <source>Struktur betonen</source>
        <translation>Realzar estructura</translation>
    </message>
    <message>
        <source>Stadt bei Nacht</source>
        <translation>Ciudad de noche</translation>
    </message>
    <message>
        <source>Kühle Moderne</source>
        <translation>Moderno frío</translation>
    </message>
    <message>
        <source>Schwarzweiß klassisch</source>
        <translation>Blanco y negro clásico</translation>
    </message>
    <message>
        <source>Schwarzweiß Rotfilter</source>
        <translation>Blanco y negro con filtro rojo</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Vintage</source>
        <translation>Vintage</translation>
    </message>
    <message>
        <source>Farbstich Cyan</source>
        <translation>Tinte cian</translation>
    </message>
    <message>
        <source>Kino</source>
        <translation>Cine</translation>
    </message>
    <message>
        <source>Klare Sicht</source>
        <translation>Vista clara</translation>
    </message>
    <message>
        <source>Lokaler Kontrast</source>
        <translation>Contraste local</translation>
    </message>
    <message>
        <source>Himmel retten</source>
        <translation>Recuperar el cielo</translation>
    </message>
    <message>
        <source>Goldenes Licht</source>
        <translation>Luz dorada</translation>
    </message>
    <message>
        <source>Dynamische Landschaft</source>
        <translation>Paisaje dinámico</translation>
    </message>
    <message>
        <source>Sanft schärfen</source>
        <translation>Enfocar suavemente</translation>
    </message>
    <message>
        <source>Schärfen mittel</source>
        <translation>Enfoque medio</translation>
    </message>
    <message>
        <source>Kräftig schärfen</source>
        <translation>Enfocar con fuerza</translation>
    </message>
    <message>
        <source>Unschärfe mindern</source>
        <translation>Reducir desenfoque</translation>
    </message>
    <message>
        <source>Verwackelt retten</source>
        <translation>Recuperar foto movida</translation>
    </message>
    <message>
        <source>Leicht entrauschen</source>
        <translation>Reducir ruido ligeramente</translation>
    </message>
    <message>
        <source>Stark entrauschen</source>
        <translation>Reducir ruido con fuerza</translation>
    </message>
    <message>
        <source>Entrauschen und schärfen</source>
        <translation>Reducir ruido y enfocar</translation>
    </message>
    <message>
        <source>Automatische Tonwerte</source>
        <translation>Tonos automáticos</translation>
    </message>
    <message>
        <source>Wärmer</source>
        <translation>Más cálido</translation>
    </message>
    <message>
        <source>Kühler</source>
        <translation>Más frío</translation>
    </message>
    <message>
        <source>Weiche Haut</source>
        <translation>Piel suave</translation>
    </message>
    <message>
        <source>Warmes Portrait</source>
        <translation>Retrato cálido</translation>
    </message>
    <message>
        <source>Spotlicht</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Portrait Schwarzweiß</source>
        <translation>Retrato en blanco y negro</translation>
    </message>
    <message>
        <source>Helles Portrait</source>
        <translation>Retrato luminoso</translation>
    </message>
    <message>
        <source>Dramatisch</source>
        <translation>Dramático</translation>
    </message>
    <message>
        <source>Traumlicht</source>
        <translation>Luz de ensueño</translation>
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
        <translation>Arquitectura, enfoque</translation>
    </message>
    <message>
        <source>Struktur, Details</source>
        <translation>Estructura, detalles</translation>
    </message>
    <message>
        <source>Nacht, Entrauschen</source>
        <translation>Noche, reducción de ruido</translation>
    </message>
    <message>
        <source>Kühl, Farbfilter</source>
        <translation>Frío, filtro de color</translation>
    </message>
    <message>
        <source>Schwarzweiß, klassisch</source>
        <translation>Blanco y negro, clásico</translation>
    </message>
    <message>
        <source>Schwarzweiß, Rotfilter</source>
        <translation>Blanco y negro, filtro rojo</translation>
    </message>
    <message>
        <source>Foto-Stil, Sepia</source>
        <translation>Estilo fotográfico, sepia</translation>
    </message>
    <message>
        <source>Foto-Stil, Vintage</source>
        <translation>Estilo fotográfico, vintage</translation>
    </message>
    <message>
        <source>Foto-Stil, Cross</source>
        <translation>Estilo fotográfico, cruzado</translation>
    </message>
    <message>
        <source>Filmlook, Künstlerisch</source>
        <translation>Aspecto de película, artístico</translation>
    </message>
    <message>
        <source>Dunst, Landschaft</source>
        <translation>Neblina, paisaje</translation>
    </message>
    <message>
        <source>Lokaler Kontrast, Details</source>
        <translation>Contraste local, detalles</translation>
    </message>
    <message>
        <source>Lichter, Himmel</source>
        <translation>Luces altas, cielo</translation>
    </message>
    <message>
        <source>Abendlicht, Farbtemperatur</source>
        <translation>Luz del atardecer, temperatura de color</translation>
    </message>
    <message>
        <source>Dynamik, Tonwerte</source>
        <translation>Dinámica, tonos</translation>
    </message>
    <message>
        <source>Schärfen, leicht</source>
        <translation>Enfoque, ligero</translation>
    </message>
    <message>
        <source>Schärfen, mittel</source>
        <translation>Enfoque, medio</translation>
    </message>
    <message>
        <source>Schärfen, kräftig</source>
        <translation>Enfoque, fuerte</translation>
    </message>
    <message>
        <source>Entfalten, Unschärfe</source>
        <translation>Deconvolución, desenfoque</translation>
    </message>
    <message>
        <source>Verwacklung, Entfalten</source>
        <translation>Trepidación, deconvolución</translation>
    </message>
    <message>
        <source>Entrauschen, leicht</source>
        <translation>Reducción de ruido, ligera</translation>
    </message>
    <message>
        <source>Entrauschen, kräftig</source>
        <translation>Reducción de ruido, fuerte</translation>
    </message>
    <message>
        <source>Entrauschen, Schärfen</source>
        <translation>Reducción de ruido, enfoque</translation>
    </message>
    <message>
        <source>Tonwerte, automatisch</source>
        <translation>Tonos, automático</translation>
    </message>
    <message>
        <source>Weißabgleich, Farbtemperatur</source>
        <translation>Balance de blancos, temperatura de color</translation>
    </message>
    <message>
        <source>Portrait, Haut</source>
        <translation>Retrato, piel</translation>
    </message>
    <message>
        <source>Portrait, warm</source>
        <translation>Retrato, cálido</translation>
    </message>
    <message>
        <source>Portrait, Vignette</source>
        <translation>Retrato, viñeta</translation>
    </message>
    <message>
        <source>Schwarzweiß, Portrait</source>
        <translation>Blanco y negro, retrato</translation>
    </message>
    <message>
        <source>Portrait, hell</source>
        <translation>Retrato, luminoso</translation>
    </message>
    <message>
        <source>Dramatik, Tonwerte</source>
        <translation>Dramatismo, tonos</translation>
    </message>
    <message>
        <source>Traum, weich</source>
        <translation>Sueño, suave</translation>
    </message>
    <message>
        <source>Filmlook, Bleach</source>
        <translation>Aspecto de película, bleach</translation>
    </message>
</context>
<context>
    <name>TavExposureDockWidget</name>
    <message>
        <source>HDR WeightPresets</source>
        <translation>Preajustes de peso HDR</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Cómo se calculan los pesos globales de todas las exposiciones.</translation>
    </message>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Pesos personalizados</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Pesos iguales</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>Por luminancia</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>Por congruencia</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>Por luminancia y congruencia</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Incluir esta exposición en la fusión o excluirla.</translation>
    </message>
    <message>
        <source>TavExposureDockWidget torvale</source>
        <translation>&lt;b&gt;Serie de exposición&lt;/b&gt;&lt;br&gt;Muestra la exposición de la serie con su mapa de pesos. Haga clic en una miniatura para verla; otro clic vuelve a la imagen fusionada.</translation>
    </message>
    <message>
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>Serie de exposición con %n imagen(es)</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Serie de exposición</translation>
    </message>
</context>
<context>
    <name>TavExposureGroupBox</name>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>La exposición. Haga clic para mostrarla en la vista previa.</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>El mapa de pesos de la exposición. Haga clic para mostrarlo.</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maestra</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Sintética</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Crear una exposición sintética a partir de la maestra.</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Quitar esta imagen de la serie.</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Peso global</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>débil</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fuerte</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>Cuánto cuenta esta exposición en la fusión.</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Valor de exposición</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>oscuro</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>claro</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Oscurece o aclara la exposición.</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>TavOperatorDockWidget</name>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Con qué suavidad se mezclan las exposiciones.</translation>
    </message>
    <message>
        <source>TavOperatorDockWidget torvale</source>
        <translation>&lt;b&gt;Algoritmos HDR&lt;/b&gt;&lt;br&gt;Elija el preajuste HDR con el que se fusionan las exposiciones.</translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation>Método HDR</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>Cómo se fusionan las exposiciones.</translation>
    </message>
    <message>
        <source>tooltip 32-Bit HDR</source>
        <translation>Fusión discreta (HDR de 32 bits).</translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>Fusión integral (ultra HDR de 64 bits).</translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation>Escenario</translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation>Métrica: luz diurna</translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation>Métrica: paisaje</translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation>Métrica: hora azul</translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation>Métrica: arquitectura</translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation>Métrica: interior</translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation>Métrica: toma nocturna</translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>Métrica: interior y exterior</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>El escenario para el que se ajusta la fusión.</translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation>Fusión discreta (estándar)</translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>Fusión integral (Ultra HDR)</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Combobox</source>
        <translation>El tipo de fusión.</translation>
    </message>
    <message>
        <source>HDR Presets</source>
        <translation>Preajustes HDR</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>El preajuste HDR: el operador de fusión y sus ajustes.</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Corrección de fantasmas</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Elimina los fantasmas de objetos en movimiento entre las exposiciones.</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>Usar MTB local</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Comparar las exposiciones con mapas de bits de umbral mediano locales.</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Paisaje/cielo</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Calles/edificios</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Personas/animales</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Deportivos/fuego</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Qué se mueve en la imagen.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>débil</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fuerte</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Con qué fuerza se eliminan los fantasmas.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>suave</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>nítido</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Con qué nitidez se delimitan las zonas de fantasmas.</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama (360°)</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>La imagen es un panorama de 360° cuyos bordes izquierdo y derecho se unen.</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Mapa de profundidad</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Invertir mapa de profundidad</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Intercambiar cerca y lejos en el mapa de profundidad.</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Suavizado del mapa de profundidad</translation>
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
        <translation>Qué tan suave es el mapa de profundidad.</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Guardar mapa de profundidad</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Guardar el mapa de profundidad como imagen en grises.</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>Dinámica HDR</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compresión</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>Con qué fuerza se comprime el rango dinámico.</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>Alto contraste</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Ajustar la dinámica automáticamente para un alto contraste.</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Óptimo</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Ajustar la dinámica automáticamente al óptimo.</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>Comprimido</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Ajustar la dinámica automáticamente para una compresión fuerte.</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>La curva de la compresión de la dinámica.</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>El rango dinámico de la imagen fusionada.</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>¿Activar la corrección automática de fantasmas?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>¿Borrar realmente los pesos actuales y activar la corrección automática de fantasmas?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>¿Desactivar la corrección automática de fantasmas?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>¿Borrar realmente los pesos actuales y desactivar la corrección de fantasmas?</translation>
    </message>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation>Optimización de la dinámica HDR</translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>Se recomienda optimizar la dinámica HDR en el modo de vista previa. ¿Activarlo mientras tanto?</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>personalizado</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>muy suave</translation>
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation>Dinámica: solo en modo de tamaño completo</translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation>Dinámica:</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Preajuste HDR Promedio</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Preajuste HDR Entropía nítido</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Preajuste HDR Entropía normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Preajuste HDR Entropía suave</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Preajuste HDR Entropía muy suave</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>Preajuste HDR LumDist nítido</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>Preajuste HDR LumDist normal</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>Preajuste HDR LumDist suave</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>Preajuste HDR LumDist muy suave</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Preajuste HDR Mezcla de color nítido</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Preajuste HDR Mezcla de color suave</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Preajuste HDR Mezcla de color muy suave</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>Preajuste HDR LumEntr nítido</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>Preajuste HDR LumEntr suave</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>Preajuste HDR LumEntr muy suave</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>Preajuste HDR LumRGB nítido</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>Preajuste HDR LumRGB suave</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>Preajuste HDR LumRGB muy suave</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>Preajuste HDR linLum nítido</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>Preajuste HDR linLum suave</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>Preajuste HDR linLum muy suave</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>Preajuste HDR logLum nítido</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>Preajuste HDR logLum suave</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>Preajuste HDR logLum muy suave</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>Preajuste HDR quadLum nítido</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>Preajuste HDR quadLum suave</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>Preajuste HDR quadLum muy suave</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Preajuste HDR Sat nítido</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Preajuste HDR Sat suave</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Preajuste HDR Sat muy suave</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>Preajuste HDR absDist nítido</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>Preajuste HDR absDist normal</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>Preajuste HDR absDist suave</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>Preajuste HDR absDist muy suave</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>Preajuste HDR Detalle nítido</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>Preajuste HDR Detalle suave</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>Preajuste HDR Detalle muy suave</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>Preajuste HDR rgbDetail nítido</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>Preajuste HDR rgbDetail suave</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>Preajuste HDR rgbDetail muy suave</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation>Preajuste HDR RGBabsDist nítido</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation>Preajuste HDR RGBabsDist normal</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation>Preajuste HDR RGBabsDist suave</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation>Preajuste HDR RGBabsDist muy suave</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation>Preajuste HDR Entropía máx. nítido</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation>Preajuste HDR Entropía máx. normal</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation>Preajuste HDR Entropía máx. suave</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation>Preajuste HDR Entropía máx. muy suave</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation>Preajuste HDR FocusStackMSE nítido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation>Preajuste HDR FocusStackMSE suave</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation>Preajuste HDR FocusStackMSE muy suave</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation>Preajuste HDR FocusStackMCE nítido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation>Preajuste HDR FocusStackMCE suave</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation>Preajuste HDR FocusStackMCE muy suave</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation>Preajuste HDR FocusStackPMSE nítido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation>Preajuste HDR FocusStackPMSE suave</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation>Preajuste HDR FocusStackPMSE muy suave</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation>Preajuste HDR FocusStackPMCE nítido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation>Preajuste HDR FocusStackPMCE suave</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation>Preajuste HDR FocusStackPMCE muy suave</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>Preajuste HDR FocusStackRGB nítido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>Preajuste HDR FocusStackRGB suave</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>Preajuste HDR FocusStackRGB muy suave</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>Preajuste HDR FocusStackVar nítido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>Preajuste HDR FocusStackVar suave</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>Preajuste HDR FocusStackVar muy suave</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation>Preajuste HDR FocusStackLin nítido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin weich</source>
        <translation>Preajuste HDR FocusStackLin suave</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation>Preajuste HDR FocusStackLin muy suave</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation>Preajuste HDR FocusStackLum nítido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum weich</source>
        <translation>Preajuste HDR FocusStackLum suave</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation>Preajuste HDR FocusStackLum muy suave</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian scharf</source>
        <translation>Preajuste HDR DetailRemoveMedian nítido</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian normal</source>
        <translation>Preajuste HDR DetailRemoveMedian normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian weich</source>
        <translation>Preajuste HDR DetailRemoveMedian suave</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM scharf</source>
        <translation>Preajuste HDR DetailRevealLUM nítido</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM normal</source>
        <translation>Preajuste HDR DetailRevealLUM normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM weich</source>
        <translation>Preajuste HDR DetailRevealLUM suave</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Entropía</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation>Fusiona las exposiciones por su promedio ponderado.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRentropy</source>
        <translation>Fusiona las exposiciones ponderadas por su detalle local (entropía).</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Ajuste de halo</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Reducción de ruido</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Noche-día</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>bajo</translation>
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
        <translation>nítido</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>suave</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>noche</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>día</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>duro</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>El radio del análisis de detalle.</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Reduce los halos en bordes marcados.</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Reduce el ruido de la imagen fusionada.</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Desplaza la fusión hacia las exposiciones oscuras o claras.</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Con qué suavidad se mezclan las exposiciones.</translation>
    </message>
</context>
<context>
    <name>CSePa_ProjectStorage</name>
    <message>
        <source>Die Daten der selektiven Bearbeitung konnten nicht gespeichert werden; die zuletzt gespeicherten bleiben erhalten.</source>
        <translation>No se pudieron guardar los datos de la edición selectiva; se conservan los últimos guardados.</translation>
    </message>
    <message>
        <source>Die Daten der selektiven Bearbeitung stammen aus einer neueren Programmversion und werden unverändert beibehalten.</source>
        <translation>Los datos de la edición selectiva proceden de una versión más reciente del programa y se conservan sin cambios.</translation>
    </message>
    <message>
        <source>Ein Teil der Daten der selektiven Bearbeitung konnte nicht geladen werden.</source>
        <translation>No se pudo cargar una parte de los datos de la edición selectiva.</translation>
    </message>
    <message>
        <source>Nicht alle Dateien der selektiven Bearbeitung konnten gelesen werden; was fehlt, bleibt leer.</source>
        <translation>No se pudieron leer todos los archivos de la edición selectiva; lo que falta queda vacío.</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Editor de geometrías</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Borrar todas las geometrías</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>¿Borrar realmente todas las geometrías?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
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
        <translation>Redondez</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Rombo</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Nítido</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Contorno de la forma seleccionada: de rombo a elipse y a rectángulo</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Borde de la forma seleccionada: suave o nítido</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>Con qué intensidad la forma seleccionada deja actuar el filtro</translation>
    </message>
</context>
<context>
    <name>CGePaBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Borrar todas las formas</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Añadir una forma en la que actúa el filtro</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Añadir una forma que excluye el filtro</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Invertir la forma seleccionada</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Duplicar la forma seleccionada</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Borrar la forma seleccionada</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Invertir todas las formas</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Vista previa sin formas</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Vista previa solo con la forma seleccionada</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Vista previa con todas las formas</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Seleccionar la forma siguiente</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Seleccionar la forma anterior</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Cerrar la ventana; todos los cambios ya se aplicaron</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>Stencil Painter</source>
        <translation>Pincel de clonación</translation>
    </message>
    <message>
        <source>Allgemeine Elemente</source>
        <translation>General</translation>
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
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Área seleccionada</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Correcciones</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Borrar todas las correcciones</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>¿Desea realmente borrar todas las correcciones?</translation>
    </message>
    <message>
        <source>Korrektur löschen</source>
        <translation>Borrar corrección</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>¿Desea realmente borrar la corrección seleccionada?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Zoom</source>
        <translation>Zoom de la imagen</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Mostrar la variación local (hace visibles las manchas)</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Intensidad de la vista de variación</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Aplicar las correcciones a la imagen</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Mostrar los orígenes de todas las correcciones</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>Colocar una nueva corrección con el próximo clic en la imagen</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Tamaño de una nueva corrección</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Buscar de nuevo el mejor origen de cada corrección</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Borrar todas las correcciones</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Tamaño de la corrección seleccionada</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Buscar el mejor origen para la corrección seleccionada</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Borrar la corrección seleccionada</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Cerrar la ventana y conservar las correcciones</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>Selector de texturas</translation>
    </message>
</context>
<context>
    <name>TavRAWDevelopmentWindow</name>
    <message>
        <source>RAW-Entwicklung torvale</source>
        <translation>Revelado RAW</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Tipo de imagen</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>El tipo de imagen que se revela.</translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Paisaje</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Arquitectura</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Toma nocturna</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Bóvedas antiguas</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Interiores</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Plantas</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Agua</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Escala de la imagen cargada.</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Parte de los píxeles conservada, en porcentaje.</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>Método de escalado.</translation>
    </message>
    <message>
        <source>1st order BSpline</source>
        <translation>B-spline de 1.er orden</translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation>bilineal</translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation>B-spline cúbica</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>cúbica</translation>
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
        <translation>Espacio de color</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Convierte la imagen a otro espacio de color.</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>El espacio de color de la imagen revelada.</translation>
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
        <translation>Balance de blancos</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Corrige la dominante de color de la luz.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Elija la luz con la que se tomó la imagen.</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automático</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Luz de vela</translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation>Bombilla 60 W</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Bombilla 100 W</translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation>Bombilla 200 W</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Lámpara halógena</translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation>Lámpara fluorescente</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Sol de mañana/tarde</translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation>Sol de media mañana/tarde</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Sol de mediodía</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>Cielo cubierto</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Niebla</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Cielo azul (sombra)</translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation>Luz del cielo norte</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Temperatura de color</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Temperatura de color en kelvin (1000 a 16500).</translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation>Opciones RAW</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>Opciones para leer archivos RAW.</translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation>Optimizar automáticamente</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Ajusta automáticamente los puntos de negro y blanco de una imagen RAW.</translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation>Girar automáticamente</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Endereza las imágenes según su orientación EXIF.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Reducción de ruido</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Reduce el ruido de la imagen.</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>Calidad normal</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Reducción de ruido en calidad normal.</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>Calidad alta</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>Reducción de ruido en calidad alta.</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>Calidad ultra</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Reducción de ruido en la mejor calidad.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>nítido</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>suave</translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Cuánto detalle conserva la reducción de ruido.</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>Reducir más el ruido en imágenes oscuras</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Las imágenes más oscuras reciben una reducción de ruido más fuerte.</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>Corregir píxeles calientes</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Elimina píxeles brillantes aislados del sensor.</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Optimización de la exposición</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Optimiza las exposiciones de la serie.</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>Optimizar la exposición</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Equilibra las exposiciones de la serie.</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>Optimizar los colores de las zonas oscuras</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Mejora los colores de las zonas oscuras.</translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation>Recuperar detalle en las luces</translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation>Recupera el detalle de las zonas claras.</translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>Usar los datos originales del sensor (RAW)</translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation>Trabaja con los datos sin procesar del sensor del archivo RAW.</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Alinea entre sí las exposiciones de la serie.</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>Calidad rápida</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Alineación rápida.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Alineación en calidad normal.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>Alineación en calidad alta.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Alineación en la mejor calidad.</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Interpolación que reduce los artefactos de alineación.</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>Sin interpolación</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>Interpolación lineal</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>Interpolación cuadrática</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>Interpolación cúbica</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>Interpolación en curva S</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>Interpolación en curva S cuadrática</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>Interpolación en curva S cúbica</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>Recortar automáticamente las imágenes alineadas</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Recorta los bordes que la alineación deja vacíos.</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>Corregir el desplazamiento</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Corrige un desplazamiento entre las exposiciones.</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>Corregir la rotación de la cámara</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Corrige un giro o zoom de la cámara entre las exposiciones.</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>Corregir el zoom de la cámara</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>Corregir movimiento/ cizalla/ giro</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Corrige el movimiento local, la cizalla y el giro.</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>Corregir microdetalles</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Alinea también los detalles más finos.</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>baja</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Con qué precisión se alinean las exposiciones.</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Radio de búsqueda</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>Hasta dónde busca la alineación.</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>Usar el algoritmo genético</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Repite la alineación en varias pasadas.</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Corrección de fantasmas</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Elimina los fantasmas de lo que se movió entre las exposiciones.</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>Usar MTB local</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Compara las exposiciones con mapas de umbral mediano locales.</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>El tipo de escena para el MTB local.</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Paisaje/cielo</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Calles/edificios</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Personas/animales</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Deportivos/fuego</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>débil</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fuerte</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Con qué fuerza se eliminan los fantasmas.</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Con qué nitidez se delimitan las zonas fantasma.</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>La imagen continúa de su borde izquierdo al derecho.</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Restablecer los valores predeterminados</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Mostrar siempre esta ventana</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Mostrar estos ajustes cada vez que se cargan imágenes.</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht formatiert werden.</source>
        <translation>No se pudieron formatear los ajustes.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Die RAW-Entwicklungseinstellungen konnten nicht gespeichert werden:</source>
        <translation>No se pudieron guardar los ajustes de revelado RAW:</translation>
    </message>
    <message>
        <source>Diese Einstellungen gelten für die nächsten geladenen Bilder; das geöffnete Bild behält seine Entwicklung.</source>
        <translation>Estos ajustes se aplican a las próximas imágenes que cargue; la imagen abierta conserva su revelado.</translation>
    </message>
    <message>
        <source>Diese Einstellungen gelten für die Bilder der Stapelverarbeitung.</source>
        <translation>Estos ajustes se aplican a las imágenes del procesamiento por lotes.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>TavRAWDevelopmentWindow torvale Topic</source>
        <translation>&lt;h3&gt;Revelado RAW&lt;/h3&gt;&lt;p&gt;Estos ajustes deciden cómo se revelan las imágenes al cargarlas: el espacio de color, el balance de blancos y las opciones RAW.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>TavRAWDevelopmentWindow torvale VERSION_PRAVISEL</source>
        <translation>&lt;p&gt;Elija una luz de la lista, haga clic en la barra de color o escriba una temperatura en kelvin. Los ajustes se conservan para el próximo inicio.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>TavRAWDevelopmentWindow Exif-Orientation</source>
        <translation>&lt;p&gt;«Girar automáticamente» endereza las imágenes según la orientación que guardó la cámara.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TavRawformatWindow</name>
    <message>
        <source>Rawformat Window Title</source>
        <translation>Cámaras compatibles</translation>
    </message>
    <message>
        <source>Hersteller:</source>
        <translation>Fabricante:</translation>
    </message>
    <message>
        <source>Tooltip Hersteller wählen</source>
        <translation>Mostrar solo las cámaras de un fabricante.</translation>
    </message>
    <message>
        <source>alle Hersteller</source>
        <translation>todos los fabricantes</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Abrir en el navegador</translation>
    </message>
    <message>
        <source>Tooltip Rawformat im Browser öffnen</source>
        <translation>Guardar la lista como página web y abrirla en el navegador.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Rawformat Window verlassen</source>
        <translation>Cerrar la lista de cámaras.</translation>
    </message>
    <message>
        <source>Rawformat Title</source>
        <translation>Cámaras cuyos archivos RAW se pueden leer</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Die Kameraliste konnte nicht gespeichert werden:</source>
        <translation>No se pudo guardar la lista de cámaras:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Die Kameraliste wurde gespeichert, konnte aber nicht geöffnet werden:</source>
        <translation>La lista de cámaras se guardó, pero no se pudo abrir:</translation>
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
        <translation>frío</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>cálido</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>bajo</translation>
    </message>
    <message>
        <source>hoch </source>
        <translation>alto</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Reducir ruido</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>bajo</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>alto</translation>
    </message>
    <message>
        <source>Farbrauschen</source>
        <translation>Ruido de color</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>débil</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fuerte</translation>
    </message>
    <message>
        <source>Farbwolken</source>
        <translation>Nubes de color</translation>
    </message>
    <message>
        <source>Banding</source>
        <translation>Bandas</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Suavizar</translation>
    </message>
    <message>
        <source>rau</source>
        <translation>áspero</translation>
    </message>
    <message>
        <source>glatt</source>
        <translation>suave</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Píxeles calientes</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>nítido</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>suave</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Enfocar</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Cian/Rojo</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rojo</translation>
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
        <translation>Amarillo/Azul</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>oscuro</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>claro</translation>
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
        <translation>Negro</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation>Brillantez</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>brilliant</source>
        <translation>brillante</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Brillo dinámico</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Sombras</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>más oscuro</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>más claro</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Luces</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Punto negro</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Punto blanco</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Claridad</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>nítido</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Tonos medios</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Microdetalle</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Franja verde</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Franja azul</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Franja roja</translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation>Corr. aberración</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>sin color</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>colorido</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Azul cielo</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Azul real</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Viñeteado</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Corrección de lente</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>barril</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>cojín</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>links</source>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>derecha</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>delante</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>detrás</translation>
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
        <translation>menor</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>más grande</translation>
    </message>
    <message>
        <source>Trapez L-R</source>
        <translation>Trapecio I-D</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation>Trapecio S-I</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>arriba</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>abajo</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation>Estirar I-D</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation>Estirar S-I</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspecto</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>estrecho</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>ancho</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation>Desplazar I-D</translation>
    </message>
    <message>
        <source>rechts </source>
        <translation>derecha</translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation>Desplazar S-I</translation>
    </message>
    <message>
        <source>Dunst &amp; Nebel</source>
        <translation>Bruma y niebla</translation>
    </message>
    <message>
        <source>Spitzlichter retten</source>
        <translation>Recuperar luces</translation>
    </message>
    <message>
        <source>Gauss-Blur</source>
        <translation>Desenfoque gaussiano</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>apagado</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Grano de película</translation>
    </message>
    <message>
        <source>Verlauf oben</source>
        <translation>Degradado arriba</translation>
    </message>
    <message>
        <source>Verlauf unten</source>
        <translation>Degradado abajo</translation>
    </message>
    <message>
        <source>Verlauf links</source>
        <translation>Degradado izquierda</translation>
    </message>
    <message>
        <source>Verlauf rechts</source>
        <translation>Degradado derecha</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>Temperatura de color del balance de blancos: más fría a la izquierda, más cálida a la derecha.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Calidad de la reducción de ruido y del enfoque: más alta es más precisa pero más lenta.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Intensidad de la reducción de ruido en la luminosidad.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation>Elimina el ruido de color de la imagen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Elimina las manchas de color grandes (nubes de color).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Reduce las bandas del sensor.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Suaviza el ruido restante en las zonas uniformes.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Elimina los píxeles defectuosos brillantes aislados.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Intensidad del enfoque.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Desplaza los colores de toda la imagen entre cian y rojo.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Desplaza los colores de toda la imagen entre magenta y verde.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Desplaza los colores de toda la imagen entre amarillo y azul.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Oscurece o aclara los tonos claros.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß CyanRot</source>
        <translation>Tiñe los tonos claros hacia cian o rojo.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Tiñe los tonos claros hacia magenta o verde.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Tiñe los tonos claros hacia amarillo o azul.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Oscurece o aclara los tonos oscuros.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Tiñe los tonos oscuros hacia cian o rojo.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Tiñe los tonos oscuros hacia magenta o verde.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Tiñe los tonos oscuros hacia amarillo o azul.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation>Da a la imagen más brillantez y profundidad.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Oscurece o aclara toda la imagen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Aclara u oscurece las zonas oscuras sin perder las luces.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Reduce o aumenta el contraste.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Oscurece o aclara las sombras.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Oscurece o aclara las luces.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Fija el brillo por debajo del cual un tono se vuelve negro.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Fija el brillo por encima del cual un tono se vuelve blanco.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Acentúa o suaviza los contornos de tamaño medio.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Proporción de la claridad en las sombras.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Proporción de la claridad en los tonos medios.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Proporción de la claridad en las luces.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Acentúa o suaviza las estructuras finas.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Proporción del microdetalle en las sombras.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Proporción del microdetalle en los tonos medios.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Proporción del microdetalle en las luces.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Desplaza el canal verde respecto a los otros, contra las franjas de color.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Desplaza el canal azul respecto a los otros, contra las franjas de color.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Desplaza el canal rojo respecto a los otros, contra las franjas de color.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Elimina las franjas de color en los bordes de alto contraste.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Refuerza sobre todo los colores débiles sin saturar los intensos.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Saturación de todos los colores.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Saturación de los colores en las sombras.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Saturación de los colores en las luces.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Saturación de los rojos.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Saturación de los naranjas.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Saturación de los amarillos.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Saturación de los verdes.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Saturación de los azules cielo.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Saturación de los azules reales.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Saturación de los violetas.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Saturación de los magentas.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Oscurece o aclara los bordes de la imagen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Corrige la distorsión de barril o de cojín del objetivo.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Gira la imagen en minutos de arco, por ejemplo para nivelar el horizonte.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Inclina la imagen sobre el eje horizontal, contra las líneas convergentes.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Gira la imagen sobre el eje vertical.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Amplía o reduce la imagen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Deforma la imagen en trapecio hacia la izquierda o la derecha.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Deforma la imagen en trapecio hacia arriba o abajo.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Estira o comprime la imagen entre izquierda y derecha.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Estira o comprime la imagen entre arriba y abajo.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Cambia la proporción: más estrecha o más ancha.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Desplaza la imagen a la izquierda o a la derecha.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Desplaza la imagen hacia arriba o abajo.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX DunstNebel</source>
        <translation>Elimina la bruma y la niebla de la imagen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Spitzlichter Retten</source>
        <translation>Recupera el detalle en las zonas casi sobreexpuestas.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Gauss-Blur</source>
        <translation>Desenfoca la imagen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Aura</source>
        <translation>Aplica un brillo suave y luminoso sobre la imagen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Sepia</source>
        <translation>Tiñe la imagen de marrón como una foto antigua.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Filmkorn</source>
        <translation>Añade grano como en una película analógica.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Oben</source>
        <translation>Filtro degradado desde el borde superior: más oscuro o más claro.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Unten</source>
        <translation>Filtro degradado desde el borde inferior: más oscuro o más claro.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Links</source>
        <translation>Filtro degradado desde el borde izquierdo: más oscuro o más claro.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Rechts</source>
        <translation>Filtro degradado desde el borde derecho: más oscuro o más claro.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>Proporción de rojo, verde y azul del balance de blancos; tómela de la imagen con el cuentagotas.</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Ajusta automáticamente la imagen corregida al marco, sin bordes vacíos.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Trata la imagen como un panorama de 360 grados: los bordes izquierdo y derecho se unen.</translation>
    </message>
    <message>
        <source>Automatisch einpassen</source>
        <translation>Ajustar automáticamente</translation>
    </message>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation>Modo panorama de 360 grados</translation>
    </message>
</context>
<context>
    <name>CRawModuleGroupData</name>
    <message>
        <source>Weißabgleich</source>
        <translation>Balance de blancos</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>Reducir ruido / Enfocar</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Balance de color</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detalle</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Distorsión</translation>
    </message>
    <message>
        <source>FX</source>
        <translation>FX</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Restablecer todos los valores de esta sección a sus valores predeterminados.</translation>
    </message>
    <message>
        <source>Bereich zurücksetzen</source>
        <translation>Restablecer sección</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation>¿Restablecer los ajustes de esta sección a los valores predeterminados?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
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
        <translation>Trace en la vista previa una línea que deba quedar horizontal o vertical; la imagen se gira en consecuencia.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <translation>Muestra el círculo del margen de giro permitido mientras se traza la línea.</translation>
    </message>
</context>
<context>
    <name>CRawModuleGridControl</name>
    <message>
        <source>tooltip Raw Adjust Window Grid</source>
        <translation>Muestra una cuadrícula sobre la vista previa para alinear.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Separación de las líneas de la cuadrícula.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>Opacidad de las líneas de la cuadrícula.</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Sichtbarkeit</source>
        <translation>Visibilidad</translation>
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
        <translation>Color</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Haga clic con el cuentagotas en un punto de la vista previa que deba ser gris neutro o blanco.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Restablece el color del balance de blancos a los últimos valores adoptados.</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Restablecer todos los ajustes a sus valores predeterminados.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Restablecer los ajustes a los valores guardados en el perfil.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>Perfiles de cámara: ajustes guardados para cada modelo de cámara.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Guardar los ajustes actuales en el perfil elegido.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Elegir el perfil de la cámara con la que se tomó esta imagen.</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Guardar perfil</translation>
    </message>
    <message>
        <source>Das Profil konnte nicht gespeichert werden:</source>
        <translation>No se pudo guardar el perfil:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Die Profildatei &quot;%1&quot; ist ungültig. Soll sie durch ein neues Profil ersetzt werden?</source>
        <translation>El archivo de perfil &quot;%1&quot; no es válido. ¿Sustituirlo por un perfil nuevo?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Profile (%1):</source>
        <translation>Perfiles (%1):</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Restablecer ajustes</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>¿Restablecer los ajustes a los valores guardados?</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Guardar ajustes</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>¿Guardar los ajustes?</translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>¿Guardar el perfil?</translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Restablecer ajustes</translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>¿Restablecer todos los ajustes a los valores predeterminados?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Raw Adjust Window</source>
        <translation>Ventana de ajustes RAW</translation>
    </message>
</context>
<context>
    <name>CRawModuleLowerControls</name>
    <message>
        <source>Anwenden</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Aplica los valores a la imagen y cierra la ventana.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Cierra la ventana sin aplicar los valores.</translation>
    </message>
</context>
<context>
    <name>CRawModuleOptions</name>
    <message>
        <source>tooltip Raw Adjust Window Smooth Transform</source>
        <translation>Escalado suave de la vista previa</translation>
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
        <translation>Zoom de la vista previa, de la imagen completa a diez píxeles de pantalla por píxel de imagen</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Mostrar todos los grupos</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Mostrar el grupo «%1»</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation>Imagen maestra</translation>
    </message>
</context>
<context>
    <name>CRawModuleLabel</name>
    <message>
        <source>Ein Schritt der Berechnung ist fehlgeschlagen (Fehler %1).</source>
        <translation>Un paso del cálculo ha fallado (error %1).</translation>
    </message>
    <message>
        <source>Die Vorschau wurde nicht berechnet: Es ist kein Bild geladen.</source>
        <translation>La vista previa no se ha calculado: no hay ninguna imagen cargada.</translation>
    </message>
    <message>
        <source>Die Vorschau wurde nicht berechnet: Das Bild ist leer oder ungültig.</source>
        <translation>La vista previa no se ha calculado: la imagen está vacía o no es válida.</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Selective Painter Window</source>
        <translation>Ajustes locales</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add</source>
        <translation>Pintar: añadir a la máscara</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract</source>
        <translation>Pintar: quitar de la máscara</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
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
        <translation>Tamaño del pincel</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add Clip</source>
        <translation>Pintar: añadir a la máscara hasta la opacidad</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract Clip</source>
        <translation>Pintar: quitar de la máscara hasta la opacidad</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Smooth</source>
        <translation>Pintar: suavizar la máscara</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Pick</source>
        <translation>Seleccionar: crear la máscara con los colores parecidos al punto pulsado</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Fill</source>
        <translation>Rellenar: llenar toda la máscara con la opacidad</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Fill</source>
        <translation>Pincel: pintar toda el área del pincel</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Raycast</source>
        <translation>Pincel: extenderse desde el centro y detenerse en los bordes</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Color</source>
        <translation>Seleccionar por color</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Luminanz</source>
        <translation>Seleccionar por luminosidad</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Tolerance</source>
        <translation>Cuánto puede diferir un color del seleccionado</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Opacity</source>
        <translation>Opacidad del pincel</translation>
    </message>
    <message>
        <source>Edgedetect</source>
        <translation>Detección de bordes</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Edgedetect</source>
        <translation>Cuánto se detiene el pincel en los bordes de la imagen</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Suavidad</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Softness</source>
        <translation>Suavidad del borde del pincel</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>Mask control</source>
        <translation>Control de máscara</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Subtype Selector</source>
        <translation>Elija la máscara que desea pintar</translation>
    </message>
    <message>
        <source>mask_standard_originalblend</source>
        <translation>Mezcla con el original</translation>
    </message>
    <message>
        <source>mask_standard_expose_pos</source>
        <translation>Exposición +</translation>
    </message>
    <message>
        <source>mask_standard_expose_neg</source>
        <translation>Exposición -</translation>
    </message>
    <message>
        <source>mask_standard_colorize_pos</source>
        <translation>Color +</translation>
    </message>
    <message>
        <source>mask_standard_colorize_neg</source>
        <translation>Color -</translation>
    </message>
    <message>
        <source>mask_standard_hueshift</source>
        <translation>Desplazamiento de tono</translation>
    </message>
    <message>
        <source>mask_standard_sharpen</source>
        <translation>Enfocar</translation>
    </message>
    <message>
        <source>mask_standard_blur</source>
        <translation>Desenfoque</translation>
    </message>
    <message>
        <source>mask_standard_details_pos</source>
        <translation>Detalles +</translation>
    </message>
    <message>
        <source>mask_standard_details_neg</source>
        <translation>Detalles -</translation>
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
        <translation>Ojos rojos</translation>
    </message>
    <message>
        <source>mask_standard_beauty</source>
        <translation>Belleza</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Standard</source>
        <translation>Máscaras estándar: efectos pintados sobre la imagen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Composite</source>
        <translation>Máscaras de composición: mezclar otra imagen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Texture</source>
        <translation>Máscaras de textura: mezclar una textura</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select 3D</source>
        <translation>Máscaras 3D</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Activate Mask</source>
        <translation>Activar o desactivar la máscara</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Remove Mask</source>
        <translation>Eliminar la máscara</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Intensity</source>
        <translation>Intensidad del efecto de la máscara</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Layer FX Selector</source>
        <translation>Modo de fusión de capa de la máscara</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Undo</source>
        <translation>Deshacer el último cambio de la máscara</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Invert Mask</source>
        <translation>Invertir la máscara</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Clear Mask</source>
        <translation>Vaciar la máscara</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Light</source>
        <translation>Reducir la máscara ligeramente</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Strong</source>
        <translation>Reducir la máscara fuertemente</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Light</source>
        <translation>Ampliar la máscara ligeramente</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Strong</source>
        <translation>Ampliar la máscara fuertemente</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Light</source>
        <translation>Suavizar ligeramente los bordes de la máscara</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Strong</source>
        <translation>Suavizar fuertemente los bordes de la máscara</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Copy Mask</source>
        <translation>Copiar la máscara</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask</source>
        <translation>Pegar la máscara copiada en esta máscara</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Save Mask</source>
        <translation>Guardar la máscara como archivo de imagen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Load Mask</source>
        <translation>Cargar la máscara desde un archivo de imagen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Defaults</source>
        <translation>Restablecer los valores de esta máscara</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidad</translation>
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
        <translation>Composición %1</translation>
    </message>
    <message>
        <source>mask_texture_%1</source>
        <translation>Textura %1</translation>
    </message>
    <message>
        <source>mask_3d_depth_map</source>
        <translation>Mapa de profundidad</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Eliminar máscara</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>¿Eliminar la máscara junto con todos sus ajustes?</translation>
    </message>
    <message>
        <source>Soll die untergeordnete Maske wirklich gelöscht werden?</source>
        <translation>¿Eliminar de verdad la máscara dependiente?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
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
        <translation>Colores escalonados</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close Color Wheel</source>
        <translation>Cerrar la rueda de colores</translation>
    </message>
</context>
<context>
    <name>CSePa_MainControls</name>
    <message>
        <source>tooltip Selective Painter Window 1-Zu-1 Zoom</source>
        <translation>Zoom 1:1 (un píxel de pantalla por píxel de imagen)</translation>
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
        <translation>Ampliar la imagen</translation>
    </message>
</context>
<context>
    <name>CSePa_PageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close</source>
        <translation>Cerrar la ventana y aplicar los ajustes locales</translation>
    </message>
</context>
<context>
    <name>TavBatchExposureWidget</name>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Abrir como proyecto</translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation>Cortar imagen</translation>
    </message>
    <message>
        <source>Bild deaktivieren</source>
        <translation>Desactivar imagen</translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation>Pegar imagen</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Quitar imagen</translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation>Mover imagen a una serie nueva</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe torvale</source>
        <translation>Imagen encontrada en la carpeta de origen. Desmárquela para excluirla del lote; clic derecho para más opciones.</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe torvale Browser</source>
        <translation>Imagen encontrada en la carpeta. Haga doble clic en la vista previa para abrirla.</translation>
    </message>
</context>
<context>
    <name>TavBatchWindow</name>
    <message>
        <source>2-Bilder Gruppierung</source>
        <translation>Grupos de 2 imágenes</translation>
    </message>
    <message>
        <source>3-Bilder Gruppierung</source>
        <translation>Grupos de 3 imágenes</translation>
    </message>
    <message>
        <source>4-Bilder Gruppierung</source>
        <translation>Grupos de 4 imágenes</translation>
    </message>
    <message>
        <source>5-Bilder Gruppierung</source>
        <translation>Grupos de 5 imágenes</translation>
    </message>
    <message>
        <source>6-Bilder Gruppierung</source>
        <translation>Grupos de 6 imágenes</translation>
    </message>
    <message>
        <source>7-Bilder Gruppierung</source>
        <translation>Grupos de 7 imágenes</translation>
    </message>
    <message>
        <source>8-Bilder Gruppierung</source>
        <translation>Grupos de 8 imágenes</translation>
    </message>
    <message>
        <source>9-Bilder Gruppierung</source>
        <translation>Grupos de 9 imágenes</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Modo panorama de 360 grados</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Agrupación automática</translation>
    </message>
    <message>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>Se ha activado el cambio de nombre y la ordenación de los archivos en el disco.</translation>
    </message>
    <message>
        <source>Batch Einzelbildbereich</source>
        <translation>Las imágenes de la carpeta de origen. Se procesan las marcadas.</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>Preajuste HDR para el lote</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>El preajuste con el que se procesa cada imagen del lote</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>No se pudo cargar la imagen.</translation>
    </message>
    <message>
        <source>Bilddaten-Browser</source>
        <translation>Explorador de imágenes</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Bilder anpassen oder Berechnung starten</source>
        <translation>Ajuste las imágenes o inicie el procesamiento</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>Búsqueda de imágenes terminada</translation>
    </message>
    <message>
        <source>Bildschärfe:</source>
        <translation>Nitidez:</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Preparando imagen</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Elija una carpeta de origen y de destino válidas...</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Cerrar el explorador de imágenes</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Incluir también las imágenes de las subcarpetas de la carpeta de origen</translation>
    </message>
    <message>
        <source>Datei konnte nicht kopiert werden</source>
        <translation>No se pudo copiar el archivo</translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Renombrar y ordenar archivos en el disco</translation>
    </message>
    <message>
        <source>Dateifilter</source>
        <translation>Filtro de archivos</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>Tipo de archivo:</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>La carpeta de origen no contiene archivos de imagen.</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Buscando archivos en la carpeta de origen.</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Imágenes individuales</translation>
    </message>
    <message>
        <source>Fehlgeschlagen</source>
        <translation>Fallidos</translation>
    </message>
    <message>
        <source>HDR-Formate</source>
        <translation>Formatos HDR</translation>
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
        <translation>RAW de cámara</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minuto</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Namensmaske:</source>
        <translation>Máscara de nombre:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Open EXR (*.exr)</source>
        <translation>OpenEXR (*.exr)</translation>
    </message>
    <message>
        <source>Order wird nach Bildmaterial durchsucht...</source>
        <translation>Buscando imágenes en la carpeta...</translation>
    </message>
    <message>
        <source>Originaldateien löschen</source>
        <translation>Eliminar archivos originales</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16 bits (*.png)</translation>
    </message>
    <message>
        <source>PP Voreinstellung Torvale:</source>
        <translation>Preajuste:</translation>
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
        <translation>Posprocesado</translation>
    </message>
    <message>
        <source>Previews der gefundenen Bilder werden erzeugt...</source>
        <translation>Creando vistas previas de las imágenes encontradas...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Iniciando el procesamiento por lotes</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Carpeta de origen:</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Elegir carpeta de origen</translation>
    </message>
    <message>
        <source>Radiance RGBE (*.hdr)</source>
        <translation>Radiance RGBE (*.hdr)</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>segundo</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Guardando</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Elija el formato de archivo de los resultados</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Procesamiento por lotes</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Cerrar la ventana de procesamiento por lotes</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Restablecer los ajustes del lote a sus valores predeterminados</translation>
    </message>
    <message>
        <source>Stapelverarbeitung beendet: %1 gespeichert, %2 fehlgeschlagen, %3 übersprungen</source>
        <translation>Procesamiento por lotes terminado: %1 guardados, %2 fallidos, %3 omitidos</translation>
    </message>
    <message>
        <source>Stapelverarbeitung abgebrochen: %1 gespeichert, %2 fehlgeschlagen, %3 übersprungen, %4 nicht bearbeitet</source>
        <translation>Procesamiento por lotes cancelado: %1 guardados, %2 fallidos, %3 omitidos, %4 sin procesar</translation>
    </message>
    <message>
        <source>Übersprungen</source>
        <translation>Omitidos</translation>
    </message>
    <message>
        <source>Bild kleiner als 500 × 500 Pixel, übersprungen</source>
        <translation>Imagen menor de 500 × 500 píxeles, omitida</translation>
    </message>
    <message>
        <source>Bild zu dunkel oder zu hell, übersprungen</source>
        <translation>Imagen demasiado oscura o demasiado clara, omitida</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Procesar cada imagen marcada en la carpeta de destino</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Iniciar</translation>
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
        <translation>&lt;b&gt;Procesamiento por lotes&lt;/b&gt;&lt;br&gt;&lt;br&gt;Elija una carpeta de origen con sus fotos y una carpeta de destino. Cada imagen encontrada se muestra con una vista previa de la nitidez y el preajuste elegidos. Desmarque las imágenes que quiera excluir, elija el formato de destino y pulse «Iniciar»: cada imagen marcada se procesa y se guarda en la carpeta de destino. La ventana de progreso informa de cada archivo y enumera los que fallaron.</translation>
    </message>
    <message>
        <source>TavBatchWindowBrowser Infotext torvale</source>
        <translation>&lt;b&gt;Explorador de imágenes&lt;/b&gt;&lt;br&gt;&lt;br&gt;Elija una carpeta: cada imagen que contiene se muestra con una vista previa. Haga doble clic en una vista previa, o elija «Abrir como proyecto» en su menú contextual, para abrir esa imagen en la ventana principal.</translation>
    </message>
    <message>
        <source>Textfilter:</source>
        <translation>Filtro de texto:</translation>
    </message>
    <message>
        <source>Tif</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Elegir la carpeta de destino</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Elegir la carpeta de origen</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Default Button</source>
        <translation>Restablecer la máscara de nombre predeterminada</translation>
    </message>
    <message>
        <source>Unterverzeichnis pro Sequenz anlegen</source>
        <translation>Crear una subcarpeta por serie</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Incluir subcarpetas</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Procesamiento</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Cancelando</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Formato de destino:</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Carpeta de destino:</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Elegir carpeta de destino</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Agrupación:</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Elija cómo se agrupan los archivos</translation>
    </message>
    <message>
        <source>abgeschlossen</source>
        <translation>terminados</translation>
    </message>
    <message>
        <source>alle Bilder</source>
        <translation>todas las imágenes</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation>optimización automática de la imagen</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>tiempo restante estimado</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>iniciando...</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Tratar las imágenes como panoramas de 360 grados</translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Copiar los archivos en la carpeta de destino con nombres nuevos en lugar de procesarlos</translation>
    </message>
    <message>
        <source>tooltip Dateiextension Filter wählen</source>
        <translation>Mostrar solo archivos de este tipo</translation>
    </message>
    <message>
        <source>tooltip Namensmaske LineEdit</source>
        <translation>Los nuevos nombres de archivo: cada grupo de # se convierte en un número (serie, luego imagen)</translation>
    </message>
    <message>
        <source>tooltip Originaldateien löschen</source>
        <translation>Eliminar cada archivo de origen una vez copiado</translation>
    </message>
    <message>
        <source>tooltip Textfilter eingeben</source>
        <translation>Mostrar solo archivos cuyo nombre contenga este texto</translation>
    </message>
    <message>
        <source>tooltip Unterverzeichnis anlegen</source>
        <translation>Colocar los archivos de cada serie en una subcarpeta con su nombre</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Optimizar cada imagen automáticamente</translation>
    </message>
    <message>
        <source>Datei konnte nicht gelesen werden</source>
        <translation>No se pudo leer el archivo</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>Mask opacity</source>
        <translation>Opacidad de la máscara</translation>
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
        <translation>Intensidad con la que se muestra la máscara sobre la imagen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Color</source>
        <translation>Color en que se muestra la máscara</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskContainer</name>
    <message>
        <source>Maske laden</source>
        <translation>Cargar máscara</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht als Maske geladen werden. Die Maske bleibt unverändert.</source>
        <translation>No se pudo cargar el archivo como máscara. La máscara no cambia.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureThumbnail</name>
    <message>
        <source>tooltip Selective Painter Window Texture Open Additional</source>
        <translation>Mostrar los botones para cargar, guardar y borrar esta textura</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Additional</source>
        <translation>Ocultar los botones de cargar, guardar y borrar</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load</source>
        <translation>Crear esta textura de usuario a partir de un archivo de imagen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save</source>
        <translation>Guardar esta textura como archivo de imagen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Delete</source>
        <translation>Borrar esta textura de usuario</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureGeneralControls</name>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Selector</source>
        <translation>Cerrar el selector de texturas y volver a la imagen</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureDatabaseControls</name>
    <message>
        <source>Texturdatenbank</source>
        <translation>Base de datos de texturas</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Database Controls</source>
        <translation>Cargar, guardar o restablecer todo el conjunto de texturas de usuario</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load Database</source>
        <translation>Cargar un archivo de base de datos de texturas</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save Database</source>
        <translation>Guardar las texturas de usuario como archivo de base de datos</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Reset Database</source>
        <translation>Borrar todas las texturas de usuario</translation>
    </message>
</context>
<context>
    <name>CSePa_Selector</name>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Textur löschen</source>
        <translation>Borrar textura</translation>
    </message>
    <message>
        <source>Die Textur konnte nicht gelöscht werden.</source>
        <translation>No se pudo borrar la textura.</translation>
    </message>
    <message>
        <source>Texturdatenbank laden</source>
        <translation>Cargar base de datos de texturas</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation>¿Realmente desea reemplazar la base de datos de texturas actual?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Restablecer base de datos de texturas</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation>¿Realmente desea restablecer la base de datos de texturas actual?</translation>
    </message>
</context>
<context>
    <name>CSePa_CompositeControls</name>
    <message>
        <source>Bild einladen</source>
        <translation>Cargar imagen</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht geladen werden:
%1</source>
        <translation>No se pudo cargar la imagen:
%1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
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
        <translation>Restablecer los valores de esta página</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Selector</source>
        <translation>Haga clic para elegir la imagen que mezcla esta máscara</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Tiling</source>
        <translation>Repetir la imagen en mosaico</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Auto Aspect</source>
        <translation>Mantener la proporción propia de la imagen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Horizontally</source>
        <translation>Reflejar la imagen de izquierda a derecha</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Vertically</source>
        <translation>Voltear la imagen de arriba abajo</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Proporción</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Aspect</source>
        <translation>Estirar la imagen a lo ancho o a lo alto</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Zoom</source>
        <translation>Ampliar o reducir la imagen</translation>
    </message>
    <message>
        <source>Scroll horizontal</source>
        <translation>Desplazamiento horizontal</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Horizontal</source>
        <translation>Mover la imagen a izquierda o derecha</translation>
    </message>
    <message>
        <source>Scroll vertical</source>
        <translation>Desplazamiento vertical</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Vertical</source>
        <translation>Mover la imagen arriba o abajo</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminancia</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Luminance</source>
        <translation>Oscurecer o aclarar la imagen mezclada</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Selector</source>
        <translation>Haga clic para elegir la textura que mezcla esta máscara</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Scale</source>
        <translation>Tamaño de la textura sobre la imagen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Luminance</source>
        <translation>Oscurecer o aclarar la textura</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Contrast</source>
        <translation>Contraste de la textura</translation>
    </message>
    <message>
        <source>GammaR</source>
        <translation>Gamma rojo</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaR</source>
        <translation>Gamma del canal rojo de la textura</translation>
    </message>
    <message>
        <source>GammaG</source>
        <translation>Gamma verde</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaG</source>
        <translation>Gamma del canal verde de la textura</translation>
    </message>
    <message>
        <source>GammaB</source>
        <translation>Gamma azul</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaB</source>
        <translation>Gamma del canal azul de la textura</translation>
    </message>
    <message>
        <source>Color source</source>
        <translation>Fuente de color</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Color source</source>
        <translation>De dónde vienen los colores: la textura o la imagen</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation>Brillo especular</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Specularity</source>
        <translation>Cuán brillante parece la textura iluminada</translation>
    </message>
    <message>
        <source>Image structure</source>
        <translation>Estructura de la imagen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Image Structure</source>
        <translation>Cuánto de la estructura de la imagen se ve a través de la textura</translation>
    </message>
    <message>
        <source>Distortion horizontal</source>
        <translation>Distorsión horizontal</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Horizontal</source>
        <translation>Deformar la textura en horizontal según la imagen</translation>
    </message>
    <message>
        <source>Distortion vertical</source>
        <translation>Distorsión vertical</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Vertical</source>
        <translation>Deformar la textura en vertical según la imagen</translation>
    </message>
</context>
<context>
    <name>TavDockWidget</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Exportar -&gt; Lightroom</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Exportar -&gt; Photoshop</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Exportar -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Terminar y enviar el resultado a Lightroom.</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Terminar y enviar el resultado a Photoshop.</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Terminar y enviar el resultado a Photoshop Elements.</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Cancelar y cerrar el programa sin enviar un resultado.</translation>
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
