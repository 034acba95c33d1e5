<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="de_DE">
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
    <name>CExposureSeries</name>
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
</context>
<context>
    <name>IExposure</name>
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
        <translation>más pequeño</translation>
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
    <name>TavInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>TavMainWindow</name>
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
        <translation>&lt;html&gt;&lt;body style=&quot;text-align:center&quot;&gt;&lt;p&gt;&lt;img src=&quot;images/startup.png&quot;/&gt;&lt;/p&gt;&lt;h2&gt;Torvale Quorvels 2 Wendrils&lt;/h2&gt;&lt;p&gt;Cargue una imagen, una serie de exposiciones o un proyecto desde la barra de herramientas o el menú «Archivo».&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;CODE_HOMEPAGEURL&quot;&gt;Página web&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>torvale quorvels Cargar imagen individual</translation>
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
</TS>
