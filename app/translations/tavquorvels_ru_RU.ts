<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Окно сравнения</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Вертикальный разделитель: до слева, после справа</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Горизонтальный разделитель</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Диагональный разделитель из правого верхнего в левый нижний угол</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Диагональный разделитель из левого верхнего в правый нижний угол</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Поменять изображения местами</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Просмотр яркости вкл./выкл.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Отметка яркости: около порогов, между ними или вне их</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Нижний и верхний порог яркости; двойной щелчок по ползунку сбрасывает его</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Подготовка изображения</translation>
    </message>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>Достигнуто максимальное количество загружаемых файлов изображений.</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Не удалось загрузить все изображения.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>Загруженный файл изображения имеет неподходящее разрешение.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>Загруженный файл изображения имеет слишком низкое разрешение.</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Вычисление выравнивания изображений</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>Временная перенастройка экспозиции основного изображения</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>временно перенастраивается по экспозиции</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>успешно выровнено</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>не дало улучшения</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>не требует выравнивания</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>содержит слишком мало информации</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>содержит нулевой указатель</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>недостаточно свободной памяти</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Удаление ненужных областей</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Восстановление основного изображения</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Создание предпросмотра серии экспозиций</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Вычисление оптимизации серии экспозиций</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Определение экспозиций</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Оптимизация серии экспозиций завершена</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Вычисление HDR-изображения</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Создание карт весов</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Слияние серии экспозиций</translation>
    </message>
    <message>
        <source>Erzeuge Luminanz-Karte</source>
        <translation>Создание карты яркости</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>Вычисление HDR завершено</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Обнаружение двоений</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Сглаживание областей двоения</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Сохранение файла проекта.</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Ошибка файла:</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>Не удалось записать файл</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Сжатие снимка серии экспозиций</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Пожалуйста, подождите</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Проект сохранён</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Загрузка файла проекта.</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht gelesen werden</source>
        <translation>Не удалось прочитать файл</translation>
    </message>
    <message>
        <source>Ungültige Bildgröße in der Projektdatei</source>
        <translation>Недопустимый размер изображения в файле проекта</translation>
    </message>
    <message>
        <source>Unbekannter Speichermodus</source>
        <translation>Неизвестный режим сохранения</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Распаковка снимка серии экспозиций</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Создание изображений предпросмотра</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Создание синтетических изображений</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Проект загружен</translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Расчёт выравнивания поворотом</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Расчёт выравнивания сдвигом</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Расчёт выравнивания масштабом</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Расчёт детального выравнивания</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Расчёт выравнивания микродеталей</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>Загрузка изображения</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Проверка файла</translation>
    </message>
</context>
<context>
    <name>CImageWriter</name>
    <message>
        <source>Dateifehler:</source>
        <translation>Ошибка файла:</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>не удалось создать</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Недостаточно памяти для сохранения.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>сохраняется как 32-битный .tif32.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>сохраняется как 16-битный .tiff.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>сохраняется как 8-битный .tif.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>сохраняется как 8-битный .png.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>сохраняется как 8-битный .jpg.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>сохраняется как 16-битный .png.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>сохраняется как 16-битный .jp2.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>сохраняется как 16-битный .ppm.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>сохраняется как HDR .hdr.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>сохраняется как OpenEXR .exr.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>сохраняется как 32-битный .pfm.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Недостаточно памяти для обрезки изображения.</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Сохранение выполнено</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>Файл не является изображением</translation>
    </message>
</context>
<context>
    <name>CPostProcessing</name>
    <message>
        <source>Filter %1 konnte nicht berechnet werden (%2).</source>
        <translation>Не удалось вычислить фильтр %1 (%2).</translation>
    </message>
    <message>
        <source>Die selektive Bearbeitung konnte nicht berechnet werden (%1).</source>
        <translation>Не удалось вычислить выборочную обработку (%1).</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>Недостаточно оперативной памяти.</translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Критическая ошибка</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>Недостаточно оперативной памяти.</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>Не удалось загрузить файл.</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Удаление горячих пикселей</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>оптимизация тёмных участков</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Расчёт баланса белого</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Расчёт шумоподавления</translation>
    </message>
    <message>
        <source>Ungültige Bildgröße</source>
        <translation>Недопустимый размер изображения</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>Не удалось перезагрузить файл изображения</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>Перезагруженный файл изображения имеет неподходящее разрешение</translation>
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
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Подготовка изображения</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>Проявка RAW</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Устранение двоений</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Загрузка изображений</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Выравнивание изображений</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Оптимизация экспозиции</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Загрузка изображения</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Сохранение изображения</translation>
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
    <name>Statistic</name>
    <message>
        <source>Statistik</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Programmstarts</source>
        <translation>Запуски программы</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Загрузка и сохранение</translation>
    </message>
    <message>
        <source>Einzelbilder eingeladen</source>
        <translation>Загружено отдельных изображений</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Сохранено итоговых изображений</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Загружено существующих проектов</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>Создано новых проектов</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Самый большой загруженный файл изображения (в мегапикселях)</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>Файлы изображений, переданные внешним программам</translation>
    </message>
    <message>
        <source>Vom Plugin importierte Bilddateien</source>
        <translation>Файлы изображений, импортированные плагином</translation>
    </message>
    <message>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation>Сохранено точек восстановления</translation>
    </message>
    <message>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation>Загружено точек восстановления</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Отдельных изображений загружено перетаскиванием</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Проектов загружено перетаскиванием</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Папок загружено перетаскиванием</translation>
    </message>
    <message>
        <source>Addons importiert</source>
        <translation>Импортировано дополнений</translation>
    </message>
    <message>
        <source>Addons entfernt</source>
        <translation>Удалено дополнений</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Постобработка и предустановки</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Самый долгий расчёт (в секундах)</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Создано предустановок</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Удалено предустановок</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Переименовано предустановок</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Использование модулей</translation>
    </message>
    <message>
        <source>Bilddaten-Browser geöffnet</source>
        <translation>Открытий обозревателя данных изображений</translation>
    </message>
    <message>
        <source>Stapelverarbeitung geöffnet</source>
        <translation>Открытий пакетной обработки</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>Открытий сведений EXIF</translation>
    </message>
    <message>
        <source>Histogramm geöffnet</source>
        <translation>Открытий гистограммы</translation>
    </message>
    <message>
        <source>Vergleichsfenster geöffnet</source>
        <translation>Открытий окна сравнения</translation>
    </message>
    <message>
        <source>RAW-Entwicklung geöffnet</source>
        <translation>Открытий проявки RAW</translation>
    </message>
    <message>
        <source>Kratzer &amp; Sensorfehlerkorrektur geöffnet</source>
        <translation>Открытий исправления царапин и дефектов сенсора</translation>
    </message>
    <message>
        <source>lokale Anpassungen geöffnet</source>
        <translation>открытий локальных настроек</translation>
    </message>
    <message>
        <source>Verlaufs-Browser geöffnet</source>
        <translation>Открытий обозревателя истории</translation>
    </message>
    <message>
        <source>Grenzpixelanzeige angesehen</source>
        <translation>Просмотров отображения граничных пикселей</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Открытий настроек</translation>
    </message>
    <message>
        <source>Benchmark geöffnet</source>
        <translation>Открытий теста производительности</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Открытий справки</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Посещений домашней страницы</translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation>Показов окна «О программе»</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Сбросов окон</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Дополнительные функции</translation>
    </message>
    <message>
        <source>Eingangsbilddaten zugeschnitten</source>
        <translation>Обрезок исходных данных изображения</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Отражений серии экспозиций по горизонтали</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Отражений серии экспозиций по вертикали</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Поворотов серии экспозиций влево</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Поворотов серии экспозиций вправо</translation>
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
    <message>
        <source>Client Version</source>
        <translation>Версия клиента</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>Файл проекта сохранён — этот проект будет автоматически загружен при следующем обычном запуске программы.</translation>
    </message>
    <message>
        <source>Speicherfehler</source>
        <translation>Ошибка памяти</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>Произошла серьёзная ошибка памяти</translation>
    </message>
    <message>
        <source>Schwerwiegender Fehler</source>
        <translation>Серьёзная ошибка</translation>
    </message>
</context>
<context>
    <name>TavImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Режим предпросмотра вкл./выкл.</translation>
    </message>
    <message>
        <source>Tooltip DisplayQuality</source>
        <translation>Качество отображения: сглаженное масштабирование предпросмотра вкл./выкл.</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation>Показать обрезанные пиксели</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Исходный размер</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>меньше</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>больше</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Показать/скрыть дополнительные функции</translation>
    </message>
    <message>
        <source>Belichtungsreihe zuschneiden</source>
        <translation>Обрезать серию экспозиций</translation>
    </message>
    <message>
        <source>horizontal spiegeln COLOR SILVER</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>vertikal spiegeln COLOR SILVER</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>90 Grad nach links drehen COLOR SILVER</source>
        <translation>Повернуть на 90 градусов влево</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen COLOR SILVER</source>
        <translation>Повернуть на 90 градусов вправо</translation>
    </message>
    <message>
        <source>SPEICHERN</source>
        <translation>СОХРАНИТЬ</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>пикс.</translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>МП</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
</context>
<context>
    <name>TavInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>TavMainWindow</name>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Серия экспозиций</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>Алгоритмы HDR</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Данные Exif</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>Гистограмма HDR</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Экспертный режим</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Предустановки</translation>
    </message>
    <message>
        <source>Torvale Quorvels Start</source>
        <translation>&lt;html&gt;&lt;body style=&quot;text-align:center&quot;&gt;&lt;p&gt;&lt;img src=&quot;images/startup.png&quot;/&gt;&lt;/p&gt;&lt;h2&gt;Torvale Quorvels 2 Wendrils&lt;/h2&gt;&lt;p&gt;Загрузите изображение, серию экспозиций или проект с помощью панели инструментов или меню «Файл».&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;CODE_HOMEPAGEURL&quot;&gt;Сайт&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Окно временной шкалы</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>Torvale-Quorvels Projektdatei</source>
        <translation>Файл проекта Torvale Quorvels</translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Автоматически сохранённый проект</translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>Найден автоматически сохранённый проект. Загрузить его?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Начальная страница</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Открыть проект...</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Сохранить проект</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Сохранить проект как...</translation>
    </message>
    <message>
        <source>torvale quorvels Einzelbild laden...</source>
        <translation>Загрузить одно изображение...</translation>
    </message>
    <message>
        <source>Bilddaten-Browser...</source>
        <translation>Обозреватель данных изображений...</translation>
    </message>
    <message>
        <source>History anzeigen...</source>
        <translation>Показать историю...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Сохранить итоговое изображение...</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Печать итогового изображения...</translation>
    </message>
    <message>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation>Копировать итоговое изображение в буфер обмена...</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Открыть итоговое изображение во внешней программе</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Установить точку отмены</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Восстановить точку отмены</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Временная шкала</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Окно сравнения</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Raw Adjust Window</source>
        <translation>Окно настройки RAW</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Тональная компрессия/Постобработка</translation>
    </message>
    <message>
        <source>RAW-Entwicklung torvale...</source>
        <translation>Обработка RAW...</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Сбросить расположение окон</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Настройки...</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation>Пакетная обработка...</translation>
    </message>
    <message>
        <source>Torvale Quorvels Homepage</source>
        <translation>Сайт Torvale Quorvels</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Тест производительности</translation>
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Über Torvale Quorvels...</source>
        <translation>О программе Torvale Quorvels...</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Сочетания клавиш...</translation>
    </message>
    <message>
        <source>Rawformat Window...</source>
        <translation>Окно форматов RAW...</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Информационное окно</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Гистограмма</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Показать/скрыть интерфейс</translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation>Импортировать дополнение</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Удалить дополнение</translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>Сведения о дополнении</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>Свободная таблица стилей</translation>
    </message>
    <message>
        <source>StyleSheet %1</source>
        <translation>Таблица стилей %1</translation>
    </message>
    <message>
        <source>Fontsize %1</source>
        <translation>Размер шрифта %1</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation>Проекты...</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Стили...</translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation>Размер шрифта...</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Дополнения</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Функции изображения</translation>
    </message>
    <message>
        <source>Das aktuelle Projekt wurde verändert. Wollen Sie die Änderungen vor dem Beenden speichern?</source>
        <translation>Текущий проект был изменён. Сохранить изменения перед выходом?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>torvale quorvels Einzelbild laden</source>
        <translation>torvale quorvels Загрузить одно изображение</translation>
    </message>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>Файл не является изображением</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Расчёт постобработки</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MyImage</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Сохранить итоговое изображение</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Режим предпросмотра! Пересчитать для отправки?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Режим предпросмотра! Пересчитать?</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Подготовка к сохранению.</translation>
    </message>
    <message>
        <source>Bitte nur eine Datei einladen.</source>
        <translation>Загрузите только один файл.</translation>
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
        <translation>Всегда показывать запросы подтверждения</translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation>Индикатор выполнения: никогда</translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>Индикатор выполнения через 1/2 секунды</translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>Индикатор выполнения через 1 секунду</translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation>Индикатор выполнения: всегда</translation>
    </message>
</context>
<context>
    <name>TavProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Выполнение</translation>
    </message>
</context>
<context>
    <name>TavProgressWindow</name>
    <message>
        <source>Fortfahren</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>Произошла ошибка: откройте журнал или продолжите</translation>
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
        <translation>Создание эскизов предпросмотра</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>Создание галереи</translation>
    </message>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation>Пожалуйста, подождите</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>ESC для отмены</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>мин.</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>сек.</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>мин.</translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>Оставшееся время расчёта</translation>
    </message>
</context>
</TS>
