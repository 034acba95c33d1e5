<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>QLineEditExt</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Очистить поле</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Lightframes</source>
        <translation>Световые кадры</translation>
    </message>
    <message>
        <source>Flatframes</source>
        <translation>Плоские кадры</translation>
    </message>
    <message>
        <source>Darkframes</source>
        <translation>Темновые кадры</translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>Какие изображения вы хотите сложить?</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln</source>
        <translation>Сложить серию изображений</translation>
    </message>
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
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Создать серию экспозиций</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>Сколько экспозиций должна содержать серия?</translation>
    </message>
    <message>
        <source>Drei (-2, 0 EV, +2)</source>
        <translation>Три (-2, 0 EV, +2)</translation>
    </message>
    <message>
        <source>Fünf (-2 .. 0 EV .. +2)</source>
        <translation>Пять (-2 .. 0 EV .. +2)</translation>
    </message>
    <message>
        <source>Neun (-4 .. 0 EV .. +4)</source>
        <translation>Девять (-4 .. 0 EV .. +4)</translation>
    </message>
    <message>
        <source>Das Projekt kann beschädigt sein (Datei ohne Prüfsumme)</source>
        <translation>Проект может быть повреждён (файл без контрольной суммы)</translation>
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
        <source>%1 wurde ohne die Metadaten von %2 gespeichert: sie konnten nicht übernommen werden.</source>
        <translation>%1 сохранён без метаданных %2: их не удалось скопировать.</translation>
    </message>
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
    <message>
        <source>Der Dateityp von &quot;%1&quot; ist unbekannt; die Datei wurde nicht gespeichert. Bitte eine Dateiendung wie .jpg, .tif oder .png angeben.</source>
        <translation>Тип файла «%1» неизвестен; файл не сохранён. Укажите расширение, например .jpg, .tif или .png.</translation>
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
    <message>
        <source>Das Ergebnis konnte nicht berechnet werden und wurde nicht gespeichert.</source>
        <translation>Не удалось вычислить результат; он не был сохранён.</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Der Dekoder ist beim Lesen der Datei abgestürzt.</source>
        <translation>Декодер аварийно завершился при чтении файла.</translation>
    </message>
    <message>
        <source>Das Dekodieren dauerte zu lange und wurde beendet.</source>
        <translation>Декодирование длилось слишком долго и было прервано.</translation>
    </message>
    <message>
        <source>Die Datei ist keine gewöhnliche Datei (sondern eine FIFO, ein Socket oder ein Gerät).</source>
        <translation>Файл не является обычным файлом (это FIFO, сокет или устройство).</translation>
    </message>
    <message>
        <source>Der Dekoder kam nicht mehr voran (angehalten oder blockiert) und wurde beendet.</source>
        <translation>Декодер перестал продвигаться (остановлен или заблокирован) и был завершён.</translation>
    </message>
    <message>
        <source>Das Dekodieren braucht mehr Arbeitsspeicher als erlaubt.</source>
        <translation>Для декодирования нужно больше памяти, чем разрешено.</translation>
    </message>
    <message>
        <source>Der Dekoder gab kein gültiges Bild zurück.</source>
        <translation>Декодер не вернул корректное изображение.</translation>
    </message>
    <message>
        <source>Der Dekoder konnte nicht gestartet werden.</source>
        <translation>Не удалось запустить декодер.</translation>
    </message>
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
    <message>
        <source>Die Datei ist nicht vorhanden oder nicht lesbar.</source>
        <translation>Файл не существует или не может быть прочитан.</translation>
    </message>
    <message>
        <source>Die Datei ist leer.</source>
        <translation>Файл пуст.</translation>
    </message>
    <message>
        <source>Die Datei ist abgeschnitten.</source>
        <translation>Файл обрезан.</translation>
    </message>
    <message>
        <source>Die Datei ist abgeschnitten oder beschädigt.</source>
        <translation>Файл обрезан или повреждён.</translation>
    </message>
    <message>
        <source>Die Datei enthält zu viele Metadaten-Blöcke.</source>
        <translation>Файл содержит слишком много блоков метаданных.</translation>
    </message>
    <message>
        <source>Die Datei enthält zu viele Scans.</source>
        <translation>Файл содержит слишком много сканов.</translation>
    </message>
    <message>
        <source>Dieses Bildformat wird nicht unterstützt</source>
        <translation>Этот формат изображения не поддерживается</translation>
    </message>
    <message>
        <source>Die Datei ist kein Bild.</source>
        <translation>Файл не является изображением.</translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt.</source>
        <translation>Файл повреждён.</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>tooltip Geometry</source>
        <translation>Ограничить фильтр фигурой на снимке</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>Как фильтр смешивается со снимком</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Затемнение</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Аура</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Экспозиция</translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation>Доля синего</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Отбеливание</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation>Голубой-красный</translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation>Доля голубого</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Детали</translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation>Сочность</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Динамическая яркость</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation>Обесцвечивание</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Шумоподавление</translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation>Шумоподавление (полосы)</translation>
    </message>
    <message>
        <source>Entrauschen (Farbe)</source>
        <translation>Шумоподавление (цвет)</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation>Шумоподавление (медиана)</translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation>Подавление цветовых облаков</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD)</source>
        <translation>Шумоподавление яркости (HD)</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Цветовой баланс</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Сочность цвета</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Цветной фильтр</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Яркость цвета</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Цветовая палитра</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Цветовая температура</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Оттенок</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation>Оттенок, насыщенность, экспозиция</translation>
    </message>
    <message>
        <source>Farbton hinzumischen</source>
        <translation>Подмешать оттенок</translation>
    </message>
    <message>
        <source>Farbverlauf</source>
        <translation>Цветовой градиент</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Фокус</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Гамма-коррекция</translation>
    </message>
    <message>
        <source>Gauss-Weichzeichnung</source>
        <translation>Размытие по Гауссу</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation>Жёлтый-синий</translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation>Доля жёлтого</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Сглаживание</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Тоновая кривая</translation>
    </message>
    <message>
        <source>Gradationskurve (logarithm.)</source>
        <translation>Тоновая кривая (логарифм.)</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation>Преобразование в оттенки серого</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation>Доля зелёного</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Яркость, контраст, гамма</translation>
    </message>
    <message>
        <source>Helligkeitsverlauf</source>
        <translation>Градиент яркости</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Небесно-голубой</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Интенсивность</translation>
    </message>
    <message>
        <source>Iter Tonemapping Brillanz</source>
        <translation>Итеративный тонмаппинг: блеск</translation>
    </message>
    <message>
        <source>Iter Tonemapping Kontrast</source>
        <translation>Итеративный тонмаппинг: контраст</translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation>Усиление краёв</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Сжатие</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Королевский синий</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Зерно</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Добавить зерно</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Настроить света/тени</translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation>Тонировать света/тени</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Света</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Обрезать света</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Настроить света</translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation>Тонировать света</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>Сжатие светов</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Сиреневый</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Локальный контраст</translation>
    </message>
    <message>
        <source>Luminanz</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Luminanz addieren</source>
        <translation>Добавить яркость</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Пурпурный</translation>
    </message>
    <message>
        <source>Magenta-Grün</source>
        <translation>Пурпурный-зелёный</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Макродетали</translation>
    </message>
    <message>
        <source>Maske - Details</source>
        <translation>Маска - детали</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Blau</source>
        <translation>Маска - доля синего</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Grün</source>
        <translation>Маска - доля зелёного</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Rot</source>
        <translation>Маска - доля красного</translation>
    </message>
    <message>
        <source>Maske - Farbton</source>
        <translation>Маска - оттенок</translation>
    </message>
    <message>
        <source>Maske - Gradation</source>
        <translation>Маска - градация</translation>
    </message>
    <message>
        <source>Maske - Lichter</source>
        <translation>Маска - света</translation>
    </message>
    <message>
        <source>Maske - Luminanz</source>
        <translation>Маска - яркость</translation>
    </message>
    <message>
        <source>Maske - MinMax</source>
        <translation>Маска - мин/макс</translation>
    </message>
    <message>
        <source>Maske - Schatten</source>
        <translation>Маска - тени</translation>
    </message>
    <message>
        <source>Maske - Sättigung</source>
        <translation>Маска - насыщенность</translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation>Показать маску</translation>
    </message>
    <message>
        <source>Maske entfernen</source>
        <translation>Удалить маску</translation>
    </message>
    <message>
        <source>Maske glätten</source>
        <translation>Сгладить маску</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation>Инвертировать маску</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Маскирование</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Микродетали</translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation>Уменьшить дымку</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Негатив</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Оранжевый</translation>
    </message>
    <message>
        <source>Originalbild einblenden</source>
        <translation>Подмешать оригинал</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Поляризационный фильтр</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Радиус</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Randfarbe</source>
        <translation>Цвет рамки</translation>
    </message>
    <message>
        <source>Randlicht-Verteilung</source>
        <translation>Распределение света по краям</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation>Доля красного</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Скругление</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Тени</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Обрезать тени</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Настроить тени</translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation>Тонировать тени</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Точка чёрного</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Повышение резкости яркости (HD)</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Соотношение сторон</translation>
    </message>
    <message>
        <source>Sepia Tönung</source>
        <translation>Тонирование сепией</translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation>Восстановить блики</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Растяжение</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Сила</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Допуск</translation>
    </message>
    <message>
        <source>Tonemapping Color Constancy</source>
        <translation>Тонмаппинг: постоянство цвета</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Виньетирование</translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation>Доля фиолетового</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Мягкие детали</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Мягкий контраст</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Мягкость</translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation>Размытие</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>Коррекция белого</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Точка белого</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation>Центр</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>Автоматические точки чёрного/белого</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>Исправить хроматические аберрации</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>Взвешенные точки чёрного/белого</translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation>Размытие с сохранением краёв</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>Ручные точки чёрного/белого</translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation>Ручной баланс белого</translation>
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
        <translation>Сложение серии изображений</translation>
    </message>
    <message>
        <source>Druck wird vorbereitet</source>
        <translation>Подготовка печати</translation>
    </message>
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
    <message>
        <source>Web-Animation</source>
        <translation>Веб-анимация</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Сохранить маску</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Сохранить карту глубины</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Экспортировать экспозиционную серию</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Создать серию экспозиций</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Тонмаппинг</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Очистка данных отмены</translation>
    </message>
    <message>
        <source>Verlauf aktualisieren</source>
        <translation>Обновление истории</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Сохранить проект</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Загрузить проект</translation>
    </message>
    <message>
        <source>Neuberechnung</source>
        <translation>Пересчёт</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Пакетная обработка</translation>
    </message>
    <message>
        <source>Vorschau 1:1</source>
        <translation>Предпросмотр 1:1</translation>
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
    <name>TavBenchmarkWindow</name>
    <message>
        <source>Benchmark</source>
        <translation>Тест производительности</translation>
    </message>
    <message>
        <source>Benchmark starten</source>
        <translation>Запустить тест</translation>
    </message>
    <message>
        <source>Benchmark anhalten</source>
        <translation>Остановить тест</translation>
    </message>
    <message>
        <source>Bilder pro Sekunde: %1</source>
        <translation>Кадров в секунду: %1</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Закрыть</translation>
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
        <source>Kein Bildbearbeiter eingestellt. Wählen Sie ein Programm unter %1.</source>
        <translation>Редактор изображений не задан. Выберите программу в разделе %1.</translation>
    </message>
    <message>
        <source>Wollen Sie das gestapelte Ergebnisbild einladen?</source>
        <translation>Открыть полученное сложенное изображение?</translation>
    </message>
    <message>
        <source>Gestapeltes Bild einladen</source>
        <translation>Открыть сложенное изображение</translation>
    </message>
    <message>
        <source>gestapeltes Bild speichern</source>
        <translation>Сохранить сложенное изображение</translation>
    </message>
    <message>
        <source>LIGHTframes auswählen</source>
        <translation>Выбрать световые кадры</translation>
    </message>
    <message>
        <source>FLATframes auswählen</source>
        <translation>Выбрать плоские кадры</translation>
    </message>
    <message>
        <source>DARKframes auswählen</source>
        <translation>Выбрать темновые кадры</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation>Недостаточно памяти для обработки изображения</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation>Недостаточно памяти для итогового сложенного изображения</translation>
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
        <translation>Недостаточно памяти.</translation>
    </message>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation>Отражение данных изображения</translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation>Поворот данных изображения</translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Обрезка данных изображения</translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation>Выбранная область меньше минимального размера. Область будет скорректирована</translation>
    </message>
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
        <translation>&lt;html&gt;&lt;body style="text-align:center"&gt;&lt;p&gt;&lt;img src="images/startup.png"/&gt;&lt;/p&gt;&lt;h2&gt;Torvale Quorvels 2 Wendrils&lt;/h2&gt;&lt;p&gt;Загрузите изображение, серию экспозиций или проект с помощью панели инструментов или меню «Файл».&lt;/p&gt;&lt;p&gt;&lt;a href="CODE_HOMEPAGEURL"&gt;Сайт&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Torvale Quorvels - Загрузить одно изображение</translation>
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
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation>Загрузка отклонена</translation>
    </message>
    <message>
        <source>Der Ladevorgang konnte nicht während des Batch ausgeführt werden.</source>
        <translation>Загрузка невозможна во время пакетной обработки.</translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation>Во время расчёта нельзя загружать новые данные изображения.</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'quorvels'-Produktfamilie.</source>
        <translation>Передаёт текущее изображение выбранному приложению семейства продуктов «quorvels».</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der 'quorvels'-Produktfamilie für die Übertragung.</source>
        <translation>Выберите приложение семейства продуктов «quorvels» для передачи.</translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation>В режиме плагина-фильтра размер изображения изменить нельзя.</translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation>В режиме плагина-фильтра нельзя загружать новые данные изображения.</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation>В режиме плагина-фильтра нельзя запустить пакетную обработку.</translation>
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation>В режиме плагина-фильтра браузеры изображений недоступны.</translation>
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation>Данные изображения из плагина-фильтра нельзя загрузить в автономном режиме. Закройте автономный режим.</translation>
    </message>
    <message>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation>В режиме плагина-фильтра данные изображения можно передать только плагину-фильтру.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>64-Bit</source>
        <translation>64-бит</translation>
    </message>
    <message>
        <source>Interface zurücksetzen</source>
        <translation>Сбросить интерфейс</translation>
    </message>
    <message>
        <source>Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Сбросить все настройки интерфейса на значения по умолчанию?</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Выберите папку</translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation>Создано в</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Сохранить видео</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Цвет рамки: окружение</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Цвет рамки: серая карта</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Сохранить маску</translation>
    </message>
    <message>
        <source>Maske wird gespeichert</source>
        <translation>Маска сохраняется</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Сохранить карту глубины</translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Карта глубины сохраняется</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Недостаточно оперативной памяти для сохранения.</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Экспортировать экспозиционную серию</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Экспозиционная серия экспортируется.</translation>
    </message>
    <message>
        <source>Eine Belichtungsreihe kann nur als TIF 8-Bit (*.tif) oder TIFF 16-Bit (*.tiff) exportiert werden.</source>
        <translation>Экспозиционную серию можно экспортировать только как TIF 8-Bit (*.tif) или TIFF 16-Bit (*.tiff).</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Создаётся серия экспозиций.</translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation>Открыть автоматически</translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation>Открыть созданную серию экспозиций во внешнем редакторе?</translation>
    </message>
    <message>
        <source>Addons werden von dieser Programmversion nicht unterstützt.</source>
        <translation>Эта версия программы не поддерживает дополнения.</translation>
    </message>
    <message>
        <source>App konnte nicht gestartet werden.</source>
        <translation>Не удалось запустить приложение.</translation>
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
        <translation>Руководство</translation>
    </message>
    <message>
        <source>Das Handbuch ist in dieser Installation nicht vorhanden.</source>
        <translation>Руководство отсутствует в этой установке.</translation>
    </message>
    <message>
        <source>Das Handbuch konnte nicht geöffnet werden.</source>
        <translation>Не удалось открыть руководство.</translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>Новости</translation>
    </message>
    <message>
        <source>Installierte Version: %1</source>
        <translation>Установленная версия: %1</translation>
    </message>
    <message>
        <source>Es liegen keine Versionsinformationen vor.</source>
        <translation>Сведения о версиях отсутствуют.</translation>
    </message>
    <message>
        <source>Verfügbare Versionen:</source>
        <translation>Доступные версии:</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>Примеры проектов нельзя экспортировать.</translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation>Загрузить пример</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Проигрыватель последовательностей</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Просмотр панорам</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen</source>
        <translation>Параметры вычислений</translation>
    </message>
    <message>
        <source>Bestellen</source>
        <translation>Заказать</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen zurücksetzen</source>
        <translation>Сбросить параметры вычислений</translation>
    </message>
    <message>
        <source>Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Сбросить все параметры вычислений на значения по умолчанию?</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Undo-Punkt laden</source>
        <translation>Загрузить точку отмены</translation>
    </message>
    <message>
        <source>Der Undo-Punkt kann nicht gelesen werden. Das aktuelle Bild bleibt unverändert.</source>
        <translation>Не удаётся прочитать точку отмены. Текущее изображение не изменено.</translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation>Место для отмены</translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>Осталось мало места для новых точек отмены. Очистить точки отмены автоматически?</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>Проект не сохранён. Сохранить?</translation>
    </message>
    <message>
        <source>Das Projekt konnte nicht gespeichert werden: Ein anderes Programmfenster speichert es gerade (Programm %1, Prozess %2, Rechner %3). Bitte speichern Sie es danach noch einmal.</source>
        <translation>Не удалось сохранить проект: другое окно программы сейчас сохраняет его (программа %1, процесс %2, компьютер %3). Сохраните его ещё раз позже.</translation>
    </message>
    <message>
        <source>Das Projekt „%1“ wurde gespeichert, nachdem es in diesem Programmfenster geöffnet wurde, vermutlich von einem anderen Programmfenster. Soll es durch den Stand dieses Fensters ersetzt werden? Was dort gespeichert wurde, geht dann verloren.</source>
        <translation>Проект «%1» был сохранён после того, как его открыли в этом окне программы, вероятно другим окном программы. Заменить его состоянием этого окна? Сохранённое там будет потеряно.</translation>
    </message>
    <message>
        <source>Das Projekt kann gerade nicht geöffnet werden: Ein anderes Programmfenster speichert es (Programm %1, Prozess %2, Rechner %3). Bitte öffnen Sie es danach noch einmal.</source>
        <translation>Проект сейчас нельзя открыть: его сохраняет другое окно программы (программа %1, процесс %2, компьютер %3). Откройте его ещё раз позже.</translation>
    </message>
    <message>
        <source>Laut seiner Sperrdatei wird das Projekt gerade auf dem Rechner %1 gespeichert (Programm %2, Prozess %3). Speichert jener Rechner es noch? Wenn nicht (etwa weil eine Speicherung dort abgebrochen wurde), übernimmt dieses Programmfenster die Sperre und speichert das Projekt.</source>
        <translation>Согласно файлу блокировки, проект сейчас сохраняется на компьютере %1 (программа %2, процесс %3). Этот компьютер всё ещё сохраняет его? Если нет (например, потому что сохранение там было прервано), это окно программы забирает блокировку и сохраняет проект.</translation>
    </message>
    <message>
        <source>Das Projekt konnte nicht gespeichert werden: An Stelle der Sperrdatei „%1“ liegt ein Ordner mit Inhalt. Ein zuvor gespeichertes Projekt ist unverändert.</source>
        <translation>Не удалось сохранить проект: вместо файла блокировки «%1» находится папка с содержимым. Ранее сохранённый проект не изменён.</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>Сохранить файл кривой</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>Загрузить файл кривой</translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation>Файл кривой</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Загрузить изображение</translation>
    </message>
    <message>
        <source>Bilder auswählen</source>
        <translation>Выбрать изображения</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>Примеры проектов нельзя перезаписать.</translation>
    </message>
    <message>
        <source>Das Projekt konnte nicht gespeichert werden. Ohne Speichern beenden?</source>
        <translation>Не удалось сохранить проект. Выйти без сохранения?</translation>
    </message>
    <message>
        <source>Das Projekt wurde nicht gespeichert. Das Dokument bleibt geöffnet.</source>
        <translation>Проект не сохранён. Документ остаётся открытым.</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Ошибка файла:</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>МойПроект</translation>
    </message>
    <message>
        <source>Ohne Speichern beenden</source>
        <translation>Выйти без сохранения</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Загрузить проект</translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation>Невозможно перезаписать проект</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>Файлы проекта несовместимы.</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>Файлы проекта неполные.</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Восстановление точек отмены</translation>
    </message>
    <message>
        <source>Nicht alle Undo-Punkte des Projekts konnten wiederhergestellt werden (zu wenig Speicherplatz?). Es werden nur die vollständig wiederhergestellten Undo-Punkte angezeigt.</source>
        <translation>Не все точки отмены проекта удалось восстановить (недостаточно места на диске?). Показаны только полностью восстановленные точки отмены.</translation>
    </message>
    <message>
        <source>Nicht alle Undo-Punkte des Projekts konnten wiederhergestellt werden. Alle unversehrten Undo-Punkte werden angezeigt.</source>
        <translation>Не все точки отмены проекта удалось восстановить. Показаны все неповреждённые точки отмены.</translation>
    </message>
    <message>
        <source>Undo-Punkt %1 fehlt im Projekt.</source>
        <translation>Точка отмены %1 отсутствует в проекте.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ des Projekts kann nicht gelesen werden.</source>
        <translation>Файл проекта «%1» не удаётся прочитать.</translation>
    </message>
    <message>
        <source>Undo-Punkt %1 ist ein Verweis (Link) und kein Ordner des Projekts.</source>
        <translation>Точка отмены %1 является ссылкой, а не папкой проекта.</translation>
    </message>
    <message>
        <source>Undo-Punkt %1 ist unvollständig: Eine seiner Dateien fehlt.</source>
        <translation>Точка отмены %1 неполна: один из её файлов отсутствует.</translation>
    </message>
    <message>
        <source>Undo-Punkt %1 enthält einen Verweis (Link), eine FIFO oder ein Gerät an Stelle einer Datei.</source>
        <translation>Точка отмены %1 содержит ссылку, FIFO или устройство вместо файла.</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>не удалось создать</translation>
    </message>
    <message>
        <source>Das Projekt konnte nicht gespeichert werden. Ein zuvor gespeichertes Projekt ist unverändert.</source>
        <translation>Не удалось сохранить проект. Ранее сохранённый проект не изменён.</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Загрузить базу текстур</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Сохранить базу текстур</translation>
    </message>
    <message>
        <source>Textur erstellen</source>
        <translation>Создать текстуру</translation>
    </message>
    <message>
        <source>Wie sollen die Kanten der Textur nahtlos aneinandergefügt werden?

Überblenden: die Nähte werden mit passenden Stellen des Bildes überdeckt.
Spiegeln: das Bild wird mit seinen Spiegelbildern zu einer Kachel gelegt.</source>
        <translation>Как бесшовно соединить края текстуры?

Смешать: швы закрываются подходящими участками изображения.
Отразить: изображение и его зеркальные отражения складываются в одну плитку.</translation>
    </message>
    <message>
        <source>Überblenden</source>
        <translation>Смешать</translation>
    </message>
    <message>
        <source>Spiegeln</source>
        <translation>Отразить</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht geladen werden:
%1</source>
        <translation>Не удалось загрузить изображение:
%1</translation>
    </message>
    <message>
        <source>Die Textur konnte nicht gespeichert werden:
%1</source>
        <translation>Не удалось сохранить текстуру:
%1</translation>
    </message>
    <message>
        <source>Die Textur konnte nicht geladen werden:
%1</source>
        <translation>Не удалось загрузить текстуру:
%1</translation>
    </message>
    <message>
        <source>Dieses Feld enthält keine eigene Textur.</source>
        <translation>В этой ячейке нет собственной текстуры.</translation>
    </message>
    <message>
        <source>Die Textur ist beschädigt und kann nicht gespeichert werden:
%1</source>
        <translation>Текстура повреждена и не может быть сохранена:
%1</translation>
    </message>
    <message>
        <source>Textur als Bilddatei speichern</source>
        <translation>Сохранить текстуру как файл изображения</translation>
    </message>
    <message>
        <source>Die Texturdatenbank konnte nicht gespeichert werden:
%1</source>
        <translation>Не удалось сохранить базу текстур:
%1</translation>
    </message>
    <message>
        <source>Diese Texturen sind beschädigt und fehlen in der Texturdatenbank: %1</source>
        <translation>Эти текстуры повреждены и отсутствуют в базе текстур: %1</translation>
    </message>
    <message>
        <source>Die Texturdatenbank konnte nicht geöffnet werden:
%1</source>
        <translation>Не удалось открыть базу текстур:
%1</translation>
    </message>
    <message>
        <source>Die Datei ist keine Texturdatenbank:
%1</source>
        <translation>Файл не является базой текстур:
%1</translation>
    </message>
    <message>
        <source>Die Texturdatenbank stammt aus einer neueren Programmversion:
%1</source>
        <translation>База текстур создана более новой версией программы:
%1</translation>
    </message>
    <message>
        <source>Die Texturdatenbank ist beschädigt:
%1</source>
        <translation>База текстур повреждена:
%1</translation>
    </message>
    <message>
        <source>Die Texturdatenbank konnte nicht vollständig übernommen werden:
%1</source>
        <translation>Не удалось полностью перенять базу текстур:
%1</translation>
    </message>
    <message>
        <source>Die Übergabedatei von %1 nennt keinen gültigen Ort für das Ergebnis: es wurde nicht zurückgegeben.</source>
        <translation>Файл передачи от %1 не указывает допустимое место для результата: он не был возвращён.</translation>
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
    <message>
        <source>Allgemein</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation>Автоматические действия</translation>
    </message>
    <message>
        <source>Beim Speichern CropWindow anzeigen</source>
        <translation>Показывать окно кадрирования при сохранении</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Серии экспозиций</translation>
    </message>
    <message>
        <source>Belichtungsspielraum</source>
        <translation>Фотографическая широта</translation>
    </message>
    <message>
        <source>Berechnung</source>
        <translation>Вычисление</translation>
    </message>
    <message>
        <source>Berechnungsmodus</source>
        <translation>Режим вычисления</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Качество вычисления</translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Графический редактор</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Графический редактор CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Графический редактор LR4</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Графический редактор ELE11</translation>
    </message>
    <message>
        <source>Bilddatenbrowser / Stapelverarbeitung</source>
        <translation>Обозреватель изображений / пакетная обработка</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Показывать подготовку изображения при импорте</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Dateiformate</source>
        <translation>Форматы файлов</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Отдельные изображения</translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation>Итоговые изображения</translation>
    </message>
    <message>
        <source>Externe Bildbearbeitung</source>
        <translation>Внешнее редактирование изображений</translation>
    </message>
    <message>
        <source>Fortschrittsanzeige</source>
        <translation>Индикатор выполнения</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>HDR-гамма при отображении изображения</translation>
    </message>
    <message>
        <source>HDR-Gamma</source>
        <translation>HDR-гамма</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Чересстрочный</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Сжатие</translation>
    </message>
    <message>
        <source>Kompressionsstufe der Projektdaten</source>
        <translation>Уровень сжатия данных проекта</translation>
    </message>
    <message>
        <source>Körnungs-Engine auf Standardwerte zurücksetzen</source>
        <translation>Сбрасывать модуль зернистости к значениям по умолчанию</translation>
    </message>
    <message>
        <source>Luminanzgewichte</source>
        <translation>Веса яркости</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>Оптимизированный JPEG</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Пресеты</translation>
    </message>
    <message>
        <source>Programm wählen</source>
        <translation>Выбрать программу</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation>Сохранять прогрессивный JPEG</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Проекты</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Schärfen Einstellungen automatisch zurücksetzen</source>
        <translation>Автоматически сбрасывать настройки резкости</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation>Запросы подтверждения</translation>
    </message>
    <message>
        <source>Standardverzeichnisse</source>
        <translation>Папки по умолчанию</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Включить/выключить подсказки</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Сохранять шаги отмены в проектах</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Undo-Stufen</source>
        <translation>Шаги отмены</translation>
    </message>
    <message>
        <source>Verteilung</source>
        <translation>Распределение</translation>
    </message>
    <message>
        <source>Verzeichnis wählen</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>Verzeichnisse</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>automatisch die Datenextension hinzufügen</source>
        <translation>автоматически добавлять расширение файла</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>автоматически</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>автоматическая точка отмены перед выборочным рисованием</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>автоматическая точка отмены перед проявкой RAW</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>автоматическая точка отмены перед исправлением дефектов сенсора</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>без ограничения</translation>
    </message>
    <message>
        <source>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</source>
        <translation>автоматически открывать обозреватель изображений в последней использованной папке</translation>
    </message>
    <message>
        <source>flach</source>
        <translation>пологий</translation>
    </message>
    <message>
        <source>genau</source>
        <translation>точно</translation>
    </message>
    <message>
        <source>gewählter Bildbearbeiter</source>
        <translation>выбранный графический редактор</translation>
    </message>
    <message>
        <source>gut</source>
        <translation>хороший</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>высокий</translation>
    </message>
    <message>
        <source>im Bilddatenbrowser / Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren</source>
        <translation>включить «включая подпапки» в обозревателе изображений / пакетной обработке</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>максимальный</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>максимум шагов отмены</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>минимум свободного места на диске</translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation>без сжатия</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>низкое</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>обычный</translation>
    </message>
    <message>
        <source>nur CPU</source>
        <translation>только ЦП</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>сжатие PNG: максимальное</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>сжатие PNG: обычное</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>сжатие PNG: быстрое</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>быстро</translation>
    </message>
    <message>
        <source>steil</source>
        <translation>крутой</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Die Optionen konnten nicht gespeichert werden und wurden nicht übernommen:</source>
        <translation>Не удалось сохранить параметры, они не были применены:</translation>
    </message>
</context>
<context>
    <name>TavPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>Показать все типы фильтров</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Фильтры краёв</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Геометрические фильтры</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Фильтры экспозиции</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Цветовые фильтры</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Фильтры сглаживания</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Художественные фильтры</translation>
    </message>
    <message>
        <source>m_pFilterMaskAct</source>
        <translation>Фильтры масок</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>Только фильтры для панорам 360 градусов</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>Скрыть все типы фильтров</translation>
    </message>
</context>
<context>
    <name>TavPostProcessingDockWidget</name>
    <message>
        <source>Finalisieren</source>
        <translation>Завершение</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Завершающие настройки снимка: резкость, зерно и локальные правки</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Эксперт</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>Стек фильтров со всеми параметрами каждого фильтра</translation>
    </message>
    <message>
        <source>TavPostProcessingDockWidget torvale VERSION_PRAVISEL</source>
        <translation>&lt;b&gt;Постобработка&lt;/b&gt;&lt;br/&gt;Здесь снимок доводится до конца: резкость, зерно и локальные правки.</translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Просмотреть режимы слоя</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Непрозрачность фильтра над снимком в процентах</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Изменить области действия фильтра</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Копировать области</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Вставить области</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Удалить области</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Выбрать текстуру</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>параметры отсутствуют</translation>
    </message>
    <message>
        <source>Blendmode Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Замена светлым</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Замена тёмным</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Умножение</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Двойная сила</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Кубический</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Евклидов</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Перекрёстное наложение</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Разница</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Отрицание</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Исключение</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Обратное сложение</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Мягкий свет</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Жёсткий свет</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Линейный свет</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Яркий свет</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Точечный свет</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Осветление основы</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Затемнение основы</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Линейный осветлитель</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Линейный затемнитель</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Отражение</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Свечение</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Расширение цвета</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Сжатие цвета</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Жёсткое смешение</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>Квадратичное деление</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Феникс</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Деление</translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation>Преобладание теней</translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Преобладание полутонов</translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation>Преобладание светов</translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Преобладание серого</translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation>Преобладание цветов</translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation>Красный канал</translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation>Зелёный канал</translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation>Синий канал</translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation>Без красного канала</translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation>Без зелёного канала</translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation>Без синего канала</translation>
    </message>
    <message>
        <source>nicht verfügbar</source>
        <translation>недоступно</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>активно</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>обычный</translation>
    </message>
    <message>
        <source>Layer Effekt: </source>
        <translation>Эффект слоя: </translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>Выбранные фильтры</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>Фильтры текущего стека в порядке применения</translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation>Включить все выбранные фильтры</translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>Включить все фильтры до выбранного</translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation>Включить только выбранный фильтр</translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>Выключить все выбранные фильтры</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Режим панорамы 360 градусов</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Рассчитывать фильтры так, чтобы левый и правый края сходились без шва</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Показ радиуса вкл/выкл</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Тонмаппинг</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Фильтры тонмаппинга из каталога</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Фильтры постобработки</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Все прочие фильтры каталога с отбором по типу</translation>
    </message>
    <message>
        <source>alle aktivieren</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>Masken Filter</source>
        <translation>Фильтры масок</translation>
    </message>
    <message>
        <source>Kantenfilter</source>
        <translation>Фильтры краёв</translation>
    </message>
    <message>
        <source>Geometriefilter</source>
        <translation>Геометрические фильтры</translation>
    </message>
    <message>
        <source>Belichtungsfilter</source>
        <translation>Фильтры экспозиции</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Цветовые фильтры</translation>
    </message>
    <message>
        <source>Glättungsfilter</source>
        <translation>Фильтры сглаживания</translation>
    </message>
    <message>
        <source>künstlerische Filter</source>
        <translation>Художественные фильтры</translation>
    </message>
    <message>
        <source>alle deaktivieren</source>
        <translation>Скрыть все</translation>
    </message>
    <message>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation>Искать фильтры по названию</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Экспертный режим</translation>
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
        <translation>Зерно плёнки</translation>
    </message>
    <message>
        <source>tooltip Natural Grain Engine</source>
        <translation>Добавляет зерно плёнки к готовому изображению</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Random</source>
        <translation>Новый случайный узор зерна</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Reset</source>
        <translation>Сбросить естественное зерно</translation>
    </message>
    <message>
        <source>Natürliches Filmkorn</source>
        <translation>Естественное зерно</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain</source>
        <translation>Включить или выключить естественное зерно</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Formbutton</source>
        <translation>Форма зёрен</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Iso Slider</source>
        <translation>Сила зерна в единицах ISO</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Size Slider</source>
        <translation>Размер зёрен</translation>
    </message>
    <message>
        <source>Wirkungsbereich</source>
        <translation>Тональный диапазон</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton vollständig</source>
        <translation>Зерно по всему изображению</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter</source>
        <translation>Зерно только в светах</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton schatten</source>
        <translation>Зерно только в тенях</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter+schatten</source>
        <translation>Зерно в светах и тенях</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain Reset</source>
        <translation>Сбросить фрактальное зерно</translation>
    </message>
    <message>
        <source>Fraktales Filmkorn</source>
        <translation>Фрактальное зерно</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain</source>
        <translation>Включить или выключить фрактальное зерно</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iso Slider</source>
        <translation>Сила фрактального зерна в ISO</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iteration Slider</source>
        <translation>Тонкость фрактального зерна</translation>
    </message>
    <message>
        <source>Bildschärfe</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat1</source>
        <translation>Все предустановки резкости</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat2</source>
        <translation>Общая резкость</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat3</source>
        <translation>Удалить дымку и туман</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat4</source>
        <translation>Уменьшить смазывание</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat5</source>
        <translation>Резкость портретов</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat6</source>
        <translation>Резкость пейзажей</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat7</source>
        <translation>Резкость художественных работ</translation>
    </message>
    <message>
        <source>Tooltip Sharpen Preset Combobox</source>
        <translation>Выберите предустановку резкости</translation>
    </message>
    <message>
        <source>Automatisch einstellen</source>
        <translation>Настроить автоматически</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat1 Auto</source>
        <translation>Настроить резкость по фотографии</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat2 Auto</source>
        <translation>Настроить коррекцию по фотографии</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat3 Auto</source>
        <translation>Настроить резкость портрета по фотографии</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat Reset</source>
        <translation>Вернуть исходное изображение</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Methode</source>
        <translation>Метод</translation>
    </message>
    <message>
        <source>Tooltip SharpenTyp1 Allgemein</source>
        <translation>Общая резкость</translation>
    </message>
    <message>
        <source>Tooltip SharpenTyp2 DeBlur</source>
        <translation>Уменьшить смазывание</translation>
    </message>
    <message>
        <source>Tooltip SharpenTyp3 Portrait</source>
        <translation>Оптимизировать портрет</translation>
    </message>
    <message>
        <source>Schärfen-Farbraum</source>
        <translation>Цветовое пространство резкости</translation>
    </message>
    <message>
        <source>Tooltip SchärfenFarbraum Label</source>
        <translation>Какие цвета определяют яркость для резкости</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB Mittelwert</source>
        <translation>Среднее цветов</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB Auge</source>
        <translation>Как глаз видит яркость</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB weiss</source>
        <translation>Все цвета поровну</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB rot</source>
        <translation>Акцент на красном</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB orange</source>
        <translation>Акцент на оранжевом</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB gelb</source>
        <translation>Акцент на жёлтом</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB grun</source>
        <translation>Акцент на зелёном</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB cyan</source>
        <translation>Акцент на голубом</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB blau</source>
        <translation>Акцент на синем</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB violett</source>
        <translation>Акцент на фиолетовом</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat1 Reset</source>
        <translation>Сбросить общую резкость</translation>
    </message>
    <message>
        <source>Allgemeine Bildschärfe</source>
        <translation>Общая резкость</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Tooltip SharpenCatTypLum</source>
        <translation>Повышать резкость только яркости</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Tooltip SharpenCatTypRGB</source>
        <translation>Повышать резкость каждого цвета отдельно</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>Tooltip Cat1 Schärfe Slider</source>
        <translation>Сила повышения резкости</translation>
    </message>
    <message>
        <source>Tooltip Cat1 Qualität Slider</source>
        <translation>Качество повышения резкости</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Шумоподавление</translation>
    </message>
    <message>
        <source>Tooltip Cat1 DeNoise Slider</source>
        <translation>Подавлять шум при повышении резкости</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat2 Reset</source>
        <translation>Сбросить коррекцию смазывания</translation>
    </message>
    <message>
        <source>Verwacklung reduzieren</source>
        <translation>Уменьшить смазывание</translation>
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
        <translation>Небольшое смазывание, быстро</translation>
    </message>
    <message>
        <source>Tooltip Sharpen PrimeMode 2 Button</source>
        <translation>Среднее смазывание</translation>
    </message>
    <message>
        <source>Tooltip Sharpen PrimeMode 3 Button</source>
        <translation>Сильное смазывание, медленно</translation>
    </message>
    <message>
        <source>Korrektur</source>
        <translation>Коррекция</translation>
    </message>
    <message>
        <source>Tooltip Cat2 Schärfe Slider</source>
        <translation>Сила коррекции смазывания</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Радиус</translation>
    </message>
    <message>
        <source>Tooltip Cat2 Radius Slider</source>
        <translation>Величина смазывания</translation>
    </message>
    <message>
        <source>Tooltip Cat2 Quality Slider</source>
        <translation>Качество коррекции</translation>
    </message>
    <message>
        <source>Feinheit</source>
        <translation>Тонкость</translation>
    </message>
    <message>
        <source>Tooltip Cat2 Feinheit Slider</source>
        <translation>Тонкость коррекции</translation>
    </message>
    <message>
        <source>Tooltip Cat2 DeNoise Slider</source>
        <translation>Подавлять шум при коррекции</translation>
    </message>
    <message>
        <source>Tooltip HD Farbschutz Button</source>
        <translation>Защищать цвета при коррекции</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat3 Reset</source>
        <translation>Сбросить резкость портрета</translation>
    </message>
    <message>
        <source>Porträt optimieren</source>
        <translation>Оптимизировать портрет</translation>
    </message>
    <message>
        <source>Tooltip Cat3 Schärfe Slider</source>
        <translation>Сила резкости портрета</translation>
    </message>
    <message>
        <source>Tooltip Cat3 Feinheit Slider</source>
        <translation>Тонкость резкости портрета</translation>
    </message>
    <message>
        <source>Tooltip Cat3 DeNoise Slider</source>
        <translation>Сгладить кожу и подавить шум</translation>
    </message>
    <message>
        <source>Tooltip SharpenGeneral Reset</source>
        <translation>Сбросить фотографические настройки</translation>
    </message>
    <message>
        <source>Fotografische Einstellungen</source>
        <translation>Фотографические настройки</translation>
    </message>
    <message>
        <source>Dunst entfernen</source>
        <translation>Удалить дымку</translation>
    </message>
    <message>
        <source>Tooltip Sharpen Dunst Slider</source>
        <translation>Удалить дымку и туман с изображения</translation>
    </message>
    <message>
        <source>Brillance</source>
        <translation>Сочность</translation>
    </message>
    <message>
        <source>Tooltip Sharpen Brillance Slider</source>
        <translation>Больше сочности и глубины</translation>
    </message>
    <message>
        <source>Tooltip Sharpen Brightness Slider</source>
        <translation>Сделать изображение светлее или темнее</translation>
    </message>
    <message>
        <source>Tooltip Sharpen Color Slider</source>
        <translation>Насыщенность цветов изображения</translation>
    </message>
    <message>
        <source>Struktur</source>
        <translation>Структура</translation>
    </message>
    <message>
        <source>Tooltip Sharpen Struktur Slider</source>
        <translation>Подчеркнуть или сгладить мелкие структуры</translation>
    </message>
    <message>
        <source>ShPr: Benutzer</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>ShPr: Originalbild-Deblur</source>
        <translation>Исходное изображение</translation>
    </message>
    <message>
        <source>ShPr: Originalbild-Allg</source>
        <translation>Исходное изображение</translation>
    </message>
    <message>
        <source>ShPr: Originalbild-Portrait</source>
        <translation>Исходное изображение</translation>
    </message>
    <message>
        <source>ShPr: Schärfe leicht verbessern</source>
        <translation>Немного улучшить резкость</translation>
    </message>
    <message>
        <source>ShPr: Schärfe verbessern</source>
        <translation>Улучшить резкость</translation>
    </message>
    <message>
        <source>ShPr: Schärfe stark verbessern</source>
        <translation>Сильно улучшить резкость</translation>
    </message>
    <message>
        <source>ShPr: Schärfe sehr stark verbessern</source>
        <translation>Очень сильно улучшить резкость</translation>
    </message>
    <message>
        <source>ShPr: farbstarkes Bild schärfen</source>
        <translation>Резкость для яркого цветного снимка</translation>
    </message>
    <message>
        <source>ShPr: leichten Dunst entfernen</source>
        <translation>Убрать лёгкую дымку</translation>
    </message>
    <message>
        <source>ShPr: deutlichen Dunst entfernen</source>
        <translation>Убрать заметную дымку</translation>
    </message>
    <message>
        <source>ShPr: starken Dunst entfernen</source>
        <translation>Убрать сильную дымку</translation>
    </message>
    <message>
        <source>ShPr: intensiven Dunst entfernen</source>
        <translation>Убрать интенсивную дымку</translation>
    </message>
    <message>
        <source>ShPr: geringe Verwacklung korrigieren</source>
        <translation>Исправить слабое смазывание</translation>
    </message>
    <message>
        <source>ShPr: feine Verwacklung korrigieren</source>
        <translation>Исправить тонкое смазывание</translation>
    </message>
    <message>
        <source>ShPr: deutliche Verwacklung korrigieren</source>
        <translation>Исправить заметное смазывание</translation>
    </message>
    <message>
        <source>ShPr: starke Verwacklung korrigieren</source>
        <translation>Исправить сильное смазывание</translation>
    </message>
    <message>
        <source>ShPr: intensive Verwacklung korrigieren</source>
        <translation>Исправить интенсивное смазывание</translation>
    </message>
    <message>
        <source>ShPr: maximale Verwacklung korrigieren</source>
        <translation>Исправить максимальное смазывание</translation>
    </message>
    <message>
        <source>ShPr: Porträt - geringe Schärfe</source>
        <translation>Портрет - слабая резкость</translation>
    </message>
    <message>
        <source>ShPr: Porträt - feine Schärfe</source>
        <translation>Портрет - тонкая резкость</translation>
    </message>
    <message>
        <source>ShPr: Porträt - deutliche Schärfe</source>
        <translation>Портрет - заметная резкость</translation>
    </message>
    <message>
        <source>ShPr: Porträt - hohe Schärfe</source>
        <translation>Портрет - высокая резкость</translation>
    </message>
    <message>
        <source>ShPr: Porträt - Soft-Look</source>
        <translation>Портрет - мягкий вид</translation>
    </message>
    <message>
        <source>ShPr: Porträt - Schwarz-Weiß</source>
        <translation>Портрет - чёрно-белый</translation>
    </message>
    <message>
        <source>Korrektur nicht notwendig</source>
        <translation>Коррекция не нужна</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Ihr eingeladenes Foto macht einen scharfen Eindruck. Von einer Unschärfekorrektur wird abgeraten, um den Eindruck der Überschärfung zu vermeiden.</source>
        <translation>Фотография уже выглядит резкой. Коррекция размытия не рекомендуется, чтобы избежать пересушенного вида.</translation>
    </message>
    <message>
        <source>Das Foto macht bereits einen brillanten Eindruck. Von einer Dunst &amp; Nebelkorrektur wird abgeraten.</source>
        <translation>Фотография уже выглядит сочной. Коррекция дымки и тумана не рекомендуется.</translation>
    </message>
    <message>
        <source>HD Farbschutz: aktiv</source>
        <translation>HD-защита цвета: вкл.</translation>
    </message>
    <message>
        <source>HD Farbschutz: nicht aktiv</source>
        <translation>HD-защита цвета: выкл.</translation>
    </message>
    <message>
        <source>Prime Plus aktivieren</source>
        <translation>Включить Prime Plus</translation>
    </message>
    <message>
        <source>Wollen Sie den Prime Plus Modus aktivieren?</source>
        <translation>Включить режим Prime Plus?</translation>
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
        <source>Grauwandlung</source>
        <translation>Преобразование в оттенки серого</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Сбросить цветной фильтр</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>Без цветного фильтра (белый)</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Красный фильтр</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Оранжевый фильтр</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Жёлтый фильтр</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Зелёный фильтр</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Голубой фильтр</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Синий фильтр</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Фиолетовый фильтр</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Оттенок</translation>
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
        <translation>Оттенок фильтра для чёрно-белого преобразования</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Интенсивность</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>слабо</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>сильно</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Сила цветного фильтра для чёрно-белого преобразования</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Автор:</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation>Защита деталей</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Сумерки</translation>
    </message>
    <message>
        <source>Farbtonungen</source>
        <translation>Цветное тонирование</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation>Тип плёнки</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>Качество JPG</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Зернистость</translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation>Световой эффект</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Ночь</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Дневной свет</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation>Убрать цветное тонирование</translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation>Тонирование 1: сепия и синий</translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation>Тонирование 2: синий и золото</translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation>Тонирование 3: зелёный и пурпурный</translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation>Тонирование 4: голубой и красный</translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation>Тонирование 5: лайм и фиолетовый</translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation>Тонирование 6: фиолетовый и лайм</translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation>Тонирование 7: жёлтый и синий</translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation>Тонирование 8: красный и голубой</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Сравнить все типы плёнки рядом</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Выберите тип плёнки, вид которой применяется к снимку</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Применять тип плёнки после фильтров</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Применять тип плёнки перед фильтрами</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Без типа плёнки</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Autor</source>
        <translation>Автор веб-анимации</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Title</source>
        <translation>Название веб-анимации</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Сохранить веб-анимацию</translation>
    </message>
    <message>
        <source>Web-Animationen</source>
        <translation>Веб-анимации</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>низкий</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>высокий</translation>
    </message>
    <message>
        <source>tooltip ColorTones Angle Slider</source>
        <translation>Оттенок тонирования</translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>Непрозрачность тонирования</translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>Насыщенность цветов тонирования</translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Двухцветное тонирование снимка</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Количество зерна</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>Сила типа плёнки</translation>
    </message>
    <message>
        <source>tooltip Jpg-Qualität</source>
        <translation>Качество JPG кадров анимации</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Тональная компрессия со светом сумерек</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Тональная компрессия с ночным светом</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Тональная компрессия с дневным светом</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>Световой эффект тональной компрессии</translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>Защищает мелкие детали на краях</translation>
    </message>
    <message>
        <source>tooltip Web-Animation speichern</source>
        <translation>Сохранить анимацию как веб-страницу</translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation>Анимации для веба</translation>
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
        <translation>Удалить все тенденции?</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Выключить все</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Включить все</translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation>Бетон/облака</translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation>Цветы</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Сглаживание</translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation>Осенняя листва</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>Небо</translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation>Небо/облака</translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation>Дерево/камни</translation>
    </message>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation>Открыть окно коррекции</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Царапины/загрязнения матрицы</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Света</translation>
    </message>
    <message>
        <source>Lokale Anpassungen öffnen</source>
        <translation>Открыть локальные настройки</translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation>Лупа</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Средние тона</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Помощник оптимизации</translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation>Тип оптимизации: высокий ключ</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation>Тип оптимизации: низкий ключ</translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation>Тип оптимизации: яркий</translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation>Тип оптимизации: тонкий</translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Тип оптимизации: приглушённые цвета</translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation>Тип оптимизации: интенсивный</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation>Тип оптимизации: естественный</translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation>Тип оптимизации: мягкий</translation>
    </message>
    <message>
        <source>RadarWindow Button</source>
        <translation>Сравнение</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Песок</translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation>Песок/камни</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Тени</translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation>Снег/облака</translation>
    </message>
    <message>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation>Удалить все тенденции?</translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation>Помощник структуры</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>Выбрать тип оптимизации</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Удалить все тенденции</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Показать изображение с каждым типом оптимизации</translation>
    </message>
    <message>
        <source>Tooltip RadarWindow Button</source>
        <translation>Открыть окно сравнения изображения до и после постобработки</translation>
    </message>
    <message>
        <source>Vergleichsansicht</source>
        <translation>Сравнение</translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation>Вода/небо</translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation>Облака/брызги</translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation>Облака/туман</translation>
    </message>
    <message>
        <source>andere</source>
        <translation>другое</translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation>голубое небо</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>темнее</translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation>низкая резкость</translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation>слабый цвет</translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation>зелёная листва</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>светлее</translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation>высокая резкость</translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation>насыщенный цвет</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>lokale Anpassungen</source>
        <translation>Локальные настройки</translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation>средняя резкость</translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation>обычный цвет</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>оптимальная динамика</translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation>оптимальное шумоподавление</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>оптимальная чёткость</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>оптимальная резкость</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>оптимальный тон</translation>
    </message>
    <message>
        <source>organisch</source>
        <translation>органика</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>слабее</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>сильнее</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Включить или выключить оптимальное шумоподавление</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Сместить шумоподавление относительно предложения</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Включить или выключить оптимальную динамику цвета</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Сместить динамику цвета относительно предложения</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Включить или выключить оптимальный тон</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Сместить тон относительно предложения</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Включить или выключить оптимальную чёткость</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Сместить чёткость относительно предложения</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Открыть окно удаления царапин и пыли матрицы</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Удалить царапины и пыль матрицы копированием соседних участков</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Автоматическая оптимизация изображения</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Включить все оптимизации</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Выключить все оптимизации</translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>Непрозрачность оптимизации</translation>
    </message>
    <message>
        <source>tooltip Radar groupBox</source>
        <translation>Лупа: изображение до и после постобработки в полном разрешении вокруг курсора. Щелчок меняет вид.</translation>
    </message>
    <message>
        <source>Lupe fixieren: %1</source>
        <translation>Зафиксировать лупу: %1</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Включить или выключить оптимальную резкость</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Сместить резкость относительно предложения</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter</source>
        <translation>Рисовать настройки на частях изображения</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter an/aus</source>
        <translation>Включить или выключить локальные настройки</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Öffnen</source>
        <translation>Открыть окно локальных настроек</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Включить или выключить коррекцию царапин и пыли</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Сглаживание найденной структуры</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>Насколько участвует этот класс структуры</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Тип сцены: старый город</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Тип сцены: цветы</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Тип сцены: насыщенность</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>Установить все четыре класса на 100%</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Тип сцены: яркость</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Тип сцены: пейзаж</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Тип сцены: снежные горы</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Тип сцены: резкость</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Тип сцены: пляж</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Тип сцены: лес</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Тип сцены: пустыня</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>Установить все четыре класса на 0%</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>Без типа сцены</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Показать найденную структуру на изображении</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Классифицировать изображение по типу сцены и взвесить структуры</translation>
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
    <name>TavStatisticWindow</name>
    <message>
        <source>Statistik</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>TavTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>Добавить</translation>
    </message>
</context>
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
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>Включить все выбранные фильтры</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>Включить все фильтры до этого</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>Включить только этот фильтр</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>Выключить все выбранные фильтры</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>Сбросить</translation>
    </message>
</context>
<context>
    <name>TavPresetsDockWidget</name>
    <message>
        <source>Preset Title</source>
        <translation>Пресеты</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Естественные</translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>Сюрреализм</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Пейзаж</translation>
    </message>
    <message>
        <source>Architektur</source>
        <translation>Архитектура</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Портрет</translation>
    </message>
    <message>
        <source>Künstlerisch</source>
        <translation>Художественные</translation>
    </message>
    <message>
        <source>Tooltip PP Preset Suchfilter</source>
        <translation>Поиск пресетов по имени или тегу</translation>
    </message>
    <message>
        <source>Tooltip PP Preset SearchTag Combobox</source>
        <translation>Выберите тег поиска</translation>
    </message>
    <message>
        <source>SearchTag Benutzer</source>
        <translation>Свой поиск</translation>
    </message>
    <message>
        <source>SearchTag leer</source>
        <translation>Все теги</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Щёлкните, чтобы применить пресет</translation>
    </message>
    <message>
        <source>TavPresetsDockWidget torvale</source>
        <translation>Пресеты: выберите плитку, чтобы применить её фильтры к снимку. Сузьте список поиском или тегом.</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Критическая ошибка</translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation>Пресеты постобработки не найдены! Переустановите программу...</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Leere Auswahl</source>
        <translation>Пустой выбор</translation>
    </message>
    <message>
        <source>Aktuell sind keine Voreinstellungen ausgewählt</source>
        <translation>Сейчас не выбрано ни одной предустановки</translation>
    </message>
    <message>
        <source>Viele Bilder zur Berechnung</source>
        <translation>Много изображений для расчёта</translation>
    </message>
    <message>
        <source>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</source>
        <translation>Для обозревателя активно очень много предустановок. Действительно рассчитать их все?</translation>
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
        <source>Soll die Berechnung der Vorschaubilder wirklich abgebrochen werden?</source>
        <translation>Действительно прервать расчёт превью?</translation>
    </message>
    <message>
        <source>Die Datei "%1" konnte nicht geschrieben, umbenannt oder gelöscht werden.</source>
        <translation>Не удалось записать, переименовать или удалить файл «%1».</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Копировать предустановку</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Удалить предустановку</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Сохранить настройки</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Импортировать предустановки</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Экспортировать предустановку</translation>
    </message>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Объединить предустановки</translation>
    </message>
    <message>
        <source>Variantenbrowser</source>
        <translation>Обозреватель вариантов</translation>
    </message>
    <message>
        <source>HTML-Galerie erstellen</source>
        <translation>Создать HTML-галерею</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>Импортированные предустановки:</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Уже имеющиеся предустановки:</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Несовместимые предустановки:</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Ошибочные предустановки:</translation>
    </message>
    <message>
        <source>Zu Addons gehörende Presets:</source>
        <translation>Предустановки дополнений:</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Импорт предустановок</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>МояПредустановка</translation>
    </message>
    <message>
        <source>created with</source>
        <translation>создано с помощью</translation>
    </message>
    <message>
        <source>Berechnung abbrechen?</source>
        <translation>Прервать расчёт?</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Галерея</translation>
    </message>
    <message>
        <source>Es ist kein Bild geladen.</source>
        <translation>Изображение не загружено.</translation>
    </message>
    <message>
        <source>Vorschaumodus?</source>
        <translation>Режим превью?</translation>
    </message>
    <message>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation>Создать галерею в размере превью?</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Выберите папку</translation>
    </message>
    <message>
        <source>Originalbild</source>
        <translation>Исходное изображение</translation>
    </message>
    <message>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation>Действительно прервать создание галереи?</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Камера</translation>
    </message>
</context>
<context>
    <name>TavPresetGroupBox</name>
    <message>
        <source>Duplizieren</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Сохранить настройки</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation>Сбросить предустановку</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung "%1" wirklich zurückgesetzt werden?</source>
        <translation>Действительно сбросить предустановку «%1»?</translation>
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
        <source>Voreinstellung kopieren</source>
        <translation>Копировать предустановку</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Введите имя:</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>Копия</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>Переименовать предустановку</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Введите новое имя:</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Удалить предустановку</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung "%1" wirklich gelöscht werden?</source>
        <translation>Действительно удалить предустановку «%1»?</translation>
    </message>
    <message>
        <source>Die Datei "%1" konnte nicht geschrieben werden.</source>
        <translation>Не удалось записать файл «%1».</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>TavAlgorithmBrowser</name>
    <message>
        <source>Variantenbrowser</source>
        <translation>Обозреватель вариантов</translation>
    </message>
    <message>
        <source>Varianten-Browser</source>
        <translation>Обозреватель вариантов</translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation>Закрыть обозреватель</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Закрывает обозреватель без выбора</translation>
    </message>
</context>
<context>
    <name>TavPresetCombineWindow</name>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Объединить предустановки</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>Предустановка A</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Предустановка A на текущем изображении</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Предустановка B</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Предустановка B на текущем изображении</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>Результат: фильтры A, затем фильтры B</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Сложение</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Объединить</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Объединить предустановки</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Отменить объединение</translation>
    </message>
    <message>
        <source>TavPresetCombineWindow Addition</source>
        <translation>Выберите две предустановки, A и B. Новая предустановка применяет фильтры A, а затем фильтры B. Подтвердите кнопкой «Объединить» и задайте имя; она сохраняется как пользовательская.</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Введите имя:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Разделённый вид: оригинал слева, результат справа</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Разделённый вид: результат слева, оригинал справа</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Рядом: оригинал слева, результат справа</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Рядом: результат слева, оригинал справа</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Показать обзор всего изображения</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Лупа под курсором</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Лупа по центру курсора</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Лупа рядом с курсором</translation>
    </message>
</context>
<context>
    <name>CSuRe_InfoAera</name>
    <message>
        <source>Compare Window Processed Image FAMILY_TORVALE</source>
        <translation>Обработанное изображение</translation>
    </message>
    <message>
        <source>Compare Window Original Image FAMILY_TORVALE</source>
        <translation>Исходное изображение</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Compare Window Accept</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Compare Window Discard</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept</source>
        <translation>Закрыть сравнение</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard</source>
        <translation>Закрыть сравнение и отменить</translation>
    </message>
</context>
<context>
    <name>TavTimelineDockWidget</name>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Загрузить эту точку отмены</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Удалить эту точку отмены</translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation>точка отмены</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>точек отмены</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>свободно</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Удаление точки отмены</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Действительно удалить эту точку отмены?</translation>
    </message>
    <message>
        <source>Der Undo-Punkt konnte nicht gelöscht werden. Die Timeline bleibt unverändert.</source>
        <translation>Не удалось удалить точку отмены. Шкала времени не изменена.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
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
        <source>Undo-Punkt laden</source>
        <translation>Загрузка точки отмены</translation>
    </message>
    <message>
        <source>Die letzte Änderung ist in keinem Undo-Punkt gesichert. Soll sie vor dem Laden als Undo-Punkt gesichert werden?</source>
        <translation>Последнее изменение не сохранено ни в одной точке отмены. Сохранить его как точку отмены перед загрузкой?</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation>Проигрыватель последовательности</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Воспроизводить вперёд и назад</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Воспроизводить вперёд</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Воспроизводить назад</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Воспроизведение или пауза</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Скорость воспроизведения</translation>
    </message>
</context>
<context>
    <name>CSePlTopControls</name>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Плавный переход между соседними снимками</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Взвешивание</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>Насколько каждый пиксель взвешивается весом слияния</translation>
    </message>
</context>
<context>
    <name>CSePlBottomControls</name>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Вернуть настройки по умолчанию</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Закрыть проигрыватель последовательности</translation>
    </message>
</context>
<context>
    <name>TavPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Просмотр панорам</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Вернуться к исходному виду</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Инвертировать вертикальное перетаскивание</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Инвертировать горизонтальное перетаскивание</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Автоматический обзор</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Закрыть просмотр панорам</translation>
    </message>
</context>
<context>
    <name>TavAboutWindow</name>
    <message>
        <source>About Legal Text</source>
        <translation>© TORVALE. Все права защищены.&lt;br/&gt;Сайт: &lt;a href="CODE_HOMEPAGEURL"&gt;CODE_HOMEPAGEURL&lt;/a&gt;&lt;/H4&gt;</translation>
    </message>
    <message>
        <source>Über Torvale Quorvels</source>
        <translation>О программе Torvale Quorvels</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Благодарности</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Лицензии</translation>
    </message>
    <message>
        <source>About credits Liste</source>
        <translation>Эта программа использует: Qt 6, FreeImage, Exiv2, OpenCL и PoCL.</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>Qt 6: LGPL v3&lt;br/&gt;FreeImage: FreeImage Public License&lt;br/&gt;Exiv2: GPL v2&lt;br/&gt;PoCL: MIT</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Закрыть окно</translation>
    </message>
</context>
<context>
    <name>TavExifDockwidget</name>
    <message>
        <source>GPS auf Google Maps öffnen</source>
        <translation>Открыть GPS-позицию на карте</translation>
    </message>
    <message>
        <source>tooltip GPS auf Google Maps öffnen</source>
        <translation>Показывает место съёмки на карте в веб-браузере</translation>
    </message>
</context>
<context>
    <name>TavGradientWindow</name>
    <message>
        <source>Select a Gradient Preset</source>
        <translation>Выберите градиент</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Выбрать этот градиент</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Закрыть окно</translation>
    </message>
</context>
<context>
    <name>TavHistogramDockWidget</name>
    <message>
        <source>Luminanz</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Показывает распределение яркости</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Показывает распределение красного канала</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Показывает распределение зелёного канала</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Показывает распределение синего канала</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>накопительная</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Показывает накопленное распределение</translation>
    </message>
</context>
<context>
    <name>TavHistoryView</name>
    <message>
        <source>Datei nicht gefunden: verschoben oder gelöscht</source>
        <translation>Файл не найден: перемещён или удалён</translation>
    </message>
    <message>
        <source>History Viewer</source>
        <translation>Просмотр истории</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>tooltip Histoyview ImageButton</source>
        <translation>Показывает недавно загруженные изображения</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Проекты</translation>
    </message>
    <message>
        <source>tooltip Histoyview ProjectButton</source>
        <translation>Показывает недавно сохранённые проекты</translation>
    </message>
    <message>
        <source>Tooltip History Daysback</source>
        <translation>Период показанных записей</translation>
    </message>
    <message>
        <source>heute</source>
        <translation>сегодня</translation>
    </message>
    <message>
        <source>1 Woche</source>
        <translation>1 неделя</translation>
    </message>
    <message>
        <source>1 Monat</source>
        <translation>1 месяц</translation>
    </message>
    <message>
        <source>3 Monate</source>
        <translation>3 месяца</translation>
    </message>
    <message>
        <source>1 Jahr</source>
        <translation>1 год</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>все</translation>
    </message>
    <message>
        <source>History löschen</source>
        <translation>Очистить историю</translation>
    </message>
    <message>
        <source>tooltip History löschen</source>
        <translation>Удаляет все записи истории</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>tooltip History automatisch</source>
        <translation>Автоматически проходит по всем записям</translation>
    </message>
    <message>
        <source>History Exit</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>tooltip Historyview verlassen</source>
        <translation>Закрывает историю без выбора</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>мегапикселей</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation>Добавлено</translation>
    </message>
    <message>
        <source>keine Einträge gefunden</source>
        <translation>записи не найдены</translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation>Очистить историю?</translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>Удалить все записи истории безвозвратно?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>TavStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Настройка стиля интерфейса</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Настройка стиля</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Щёлкните или перетащите, чтобы выбрать основной цвет</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>Выбранный основной цвет</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>светлое оформление</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Более светлые цвета для светлого интерфейса</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>скруглённое оформление</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Скруглённые углы кнопок и рамок</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Применяет выбранный цвет</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Закрывает окно без изменений</translation>
    </message>
</context>
<context>
    <name>TavTMStyleWindow</name>
    <message>
        <source>Select a TMStyle Preset</source>
        <translation>Выберите стиль HDR</translation>
    </message>
    <message>
        <source>Welchen HDR-Stil bevorzugen Sie?</source>
        <translation>Какой стиль HDR вы предпочитаете?</translation>
    </message>
    <message>
        <source>TMStyle 1 Name</source>
        <translation>Естественный</translation>
    </message>
    <message>
        <source>TMStyle 2 Name</source>
        <translation>Сбалансированный</translation>
    </message>
    <message>
        <source>TMStyle 3 Name</source>
        <translation>Насыщенный</translation>
    </message>
    <message>
        <source>TMStyle 4 Name</source>
        <translation>Драматичный</translation>
    </message>
    <message>
        <source>TMStyle 5 Name</source>
        <translation>Художественный</translation>
    </message>
    <message>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <translation>Выбрать этот стиль HDR</translation>
    </message>
</context>
<context>
    <name>TavWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation>Добро пожаловать</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Всегда показывать это окно</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Die Einstellung des Willkommensfensters konnte nicht gespeichert werden:</source>
        <translation>Не удалось сохранить настройку окна приветствия:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>TavPositionPicker</name>
    <message>
        <source>Kurve speichern</source>
        <translation>Сохранить кривую</translation>
    </message>
    <message>
        <source>Die Kurve konnte nicht gespeichert werden:</source>
        <translation>Не удалось сохранить кривую:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>eigene Kurve</source>
        <translation>своя кривая</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>линейная</translation>
    </message>
    <message>
        <source>überbelichtet</source>
        <translation>переэкспонированная</translation>
    </message>
    <message>
        <source>unterbelichtet</source>
        <translation>недоэкспонированная</translation>
    </message>
    <message>
        <source>komprimieren</source>
        <translation>сжать</translation>
    </message>
    <message>
        <source>spreizen</source>
        <translation>растянуть</translation>
    </message>
    <message>
        <source>stark komprimieren</source>
        <translation>сильно сжать</translation>
    </message>
    <message>
        <source>überspreizen</source>
        <translation>перерастянуть</translation>
    </message>
    <message>
        <source>helle Lichter</source>
        <translation>яркие света</translation>
    </message>
    <message>
        <source>tiefe Schatten</source>
        <translation>глубокие тени</translation>
    </message>
    <message>
        <source>Artwork</source>
        <translation>Художественная</translation>
    </message>
    <message>
        <source>invertiert</source>
        <translation>инвертированная</translation>
    </message>
    <message>
        <source>gleichmäßig</source>
        <translation>равномерно</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>света</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>средние тона</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>тени</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>крайние тона</translation>
    </message>
    <message>
        <source>ansteigend</source>
        <translation>нарастающая</translation>
    </message>
    <message>
        <source>Extreme ausnehmen</source>
        <translation>исключить крайние тона</translation>
    </message>
    <message>
        <source>Lichter schützen</source>
        <translation>защитить света</translation>
    </message>
    <message>
        <source>Schatten schützen</source>
        <translation>защитить тени</translation>
    </message>
    <message>
        <source>Lichter und Schatten schützen</source>
        <translation>защитить света и тени</translation>
    </message>
    <message>
        <source>zentriert</source>
        <translation>по центру</translation>
    </message>
    <message>
        <source>eSplGradation custom</source>
        <translation>своя кривая</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>линейная</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>переэкспонированная</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>недоэкспонированная</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>сжать</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>растянуть</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>сильно сжать</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>перерастянуть</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>яркие света</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>глубокие тени</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>Художественная</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>инвертированная</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>своя кривая</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>равномерно</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>света</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>средние тона</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>тени</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>крайние тона</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>нарастающая</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>исключить крайние тона</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>защитить света</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>защитить тени</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>защитить света и тени</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>по центру</translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation>Взять цвет с изображения</translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Указать позицию на изображении</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Копировать кривую</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Вставить скопированную кривую</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Сохранить кривую в файл</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Загрузить кривую из файла</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Fehler</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Folgende Einstellungsdateien konnten nicht geschrieben werden:</source>
        <translation>Не удалось записать следующие файлы настроек:</translation>
    </message>
</context>
<context>
    <name>HandOver</name>
    <message>
        <source>Das Programm läuft bereits, hat die Übergabe aber nicht angenommen.</source>
        <translation>Программа уже запущена, но не приняла передачу.</translation>
    </message>
    <message>
        <source>Das Programm läuft bereits: die Datei wurde an sein Fenster übergeben.</source>
        <translation>Программа уже запущена: файл передан в её окно.</translation>
    </message>
    <message>
        <source>Das Programm läuft bereits: sein Fenster wurde benachrichtigt.</source>
        <translation>Программа уже запущена: её окно уведомлено.</translation>
    </message>
    <message>
        <source>Es zeigt sein Fenster auf der Anzeige %1.</source>
        <translation>Его окно показано на дисплее %1.</translation>
    </message>
</context>
<context>
    <name>TavShortcutWindow</name>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Обзор сочетаний клавиш</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Открыть в браузере</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Открыть список сочетаний клавиш в браузере как HTML-страницу</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Закрыть это окно</translation>
    </message>
    <message>
        <source>Category [Menu]</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>Просмотр изображения</translation>
    </message>
    <message>
        <source>Category [RawModule]</source>
        <translation>Модуль RAW</translation>
    </message>
    <message>
        <source>Category [HistoryViewer]</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Category [SelectivePainter]</source>
        <translation>Выборочное рисование</translation>
    </message>
    <message>
        <source>Category [StencilPainter]</source>
        <translation>Трафареты</translation>
    </message>
    <message>
        <source>Category [CropWindow]</source>
        <translation>Кадрирование</translation>
    </message>
    <message>
        <source>[Menu]helpAct</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>[Menu]htmlhelpAct</source>
        <translation>Руководство (HTML)</translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>Начальная страница</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Открыть проект...</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Сохранить проект</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Сохранить проект как...</translation>
    </message>
    <message>
        <source>[Menu]loadImageAct</source>
        <translation>Загрузить одно изображение...</translation>
    </message>
    <message>
        <source>[Menu]loadExposureLatitudeAct</source>
        <translation>Загрузить серию экспозиций...</translation>
    </message>
    <message>
        <source>[Menu]saveResultImageAct</source>
        <translation>Сохранить итоговое изображение...</translation>
    </message>
    <message>
        <source>[Menu]printResultImageAct</source>
        <translation>Печать итогового изображения...</translation>
    </message>
    <message>
        <source>[Menu]clipboardResultImageAct</source>
        <translation>Копировать итоговое изображение в буфер обмена...</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Открыть итоговое изображение во внешней программе</translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Экспортировать серию экспозиций...</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Установить точку отмены</translation>
    </message>
    <message>
        <source>[Menu]getUndoAct</source>
        <translation>Восстановить точку отмены</translation>
    </message>
    <message>
        <source>[Menu]timelineWindowAct</source>
        <translation>Временная шкала</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>[Menu]rawModuleAct</source>
        <translation>Окно настройки RAW</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Тональная компрессия/Постобработка</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>Обработка RAW...</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Сбросить расположение окон</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Настройки...</translation>
    </message>
    <message>
        <source>[Menu]batchProcessingAct</source>
        <translation>Пакетная обработка...</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Сайт Torvale Quorvels</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>О программе Torvale Quorvels...</translation>
    </message>
    <message>
        <source>[Menu]showExifAct</source>
        <translation>Сведения Exif</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Гистограмма</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Показать/скрыть интерфейс</translation>
    </message>
    <message>
        <source>[Menu]frameColorAct</source>
        <translation>Сменить цвет рамки</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>[RawModule]zoomIn</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>[RawModule]zoomOut</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomIn</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomOut</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomIn</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomOut</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>[Other]zoomFitToScreen</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Реальный размер (1:1)</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoom1To1</source>
        <translation>Реальный размер (1:1)</translation>
    </message>
    <message>
        <source>[Other]magnifierLock</source>
        <translation>Закрепить лупу</translation>
    </message>
    <message>
        <source>[HistoryViewer]previousPage</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>[HistoryViewer]nextPage</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>[HistoryViewer]toStart</source>
        <translation>Первая запись</translation>
    </message>
    <message>
        <source>[HistoryViewer]toEnd</source>
        <translation>Последняя запись</translation>
    </message>
    <message>
        <source>[HistoryViewer]toPrev</source>
        <translation>Предыдущая запись</translation>
    </message>
    <message>
        <source>[HistoryViewer]toNext</source>
        <translation>Следующая запись</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAdd</source>
        <translation>Рисование: добавить</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAddClip</source>
        <translation>Рисование: добавить до края</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtract</source>
        <translation>Рисование: удалить</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtractClip</source>
        <translation>Рисование: удалить до края</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSmooth</source>
        <translation>Рисование: сгладить</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModePick</source>
        <translation>Взять цвет</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeFill</source>
        <translation>Заливка области</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeFill</source>
        <translation>Кисть: сплошная</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeRaycast</source>
        <translation>Кисть: поиск лучами</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizeMinusB</source>
        <translation>Уменьшить кисть</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizePlusB</source>
        <translation>Увеличить кисть</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityMinus</source>
        <translation>Уменьшить непрозрачность</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityPlus</source>
        <translation>Увеличить непрозрачность</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectMinus</source>
        <translation>Ослабить поиск краёв</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectPlus</source>
        <translation>Усилить поиск краёв</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessMinus</source>
        <translation>Уменьшить мягкость</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessPlus</source>
        <translation>Увеличить мягкость</translation>
    </message>
    <message>
        <source>[SelectivePainter]undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>[SelectivePainter]toggleMaskOpacity</source>
        <translation>Переключить непрозрачность маски</translation>
    </message>
    <message>
        <source>[StencilPainter]moveLeft</source>
        <translation>Сдвинуть влево</translation>
    </message>
    <message>
        <source>[StencilPainter]moveRight</source>
        <translation>Сдвинуть вправо</translation>
    </message>
    <message>
        <source>[StencilPainter]moveUp</source>
        <translation>Сдвинуть вверх</translation>
    </message>
    <message>
        <source>[StencilPainter]moveDown</source>
        <translation>Сдвинуть вниз</translation>
    </message>
    <message>
        <source>[StencilPainter]selectPrevious</source>
        <translation>Выбрать предыдущий трафарет</translation>
    </message>
    <message>
        <source>[StencilPainter]selectNext</source>
        <translation>Выбрать следующий трафарет</translation>
    </message>
    <message>
        <source>[StencilPainter]enableStencils</source>
        <translation>Трафареты вкл./выкл.</translation>
    </message>
    <message>
        <source>[StencilPainter]newStencil</source>
        <translation>Новый трафарет</translation>
    </message>
    <message>
        <source>[StencilPainter]deleteSelected</source>
        <translation>Удалить выбранный трафарет</translation>
    </message>
    <message>
        <source>[StencilPainter]sizePlus</source>
        <translation>Увеличить трафарет</translation>
    </message>
    <message>
        <source>[StencilPainter]sizeMinus</source>
        <translation>Уменьшить трафарет</translation>
    </message>
    <message>
        <source>[CropWindow]moveLeft</source>
        <translation>Сдвинуть кадр влево</translation>
    </message>
    <message>
        <source>[CropWindow]moveRight</source>
        <translation>Сдвинуть кадр вправо</translation>
    </message>
    <message>
        <source>[CropWindow]moveUp</source>
        <translation>Сдвинуть кадр вверх</translation>
    </message>
    <message>
        <source>[CropWindow]moveDown</source>
        <translation>Сдвинуть кадр вниз</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Стрелка вверх</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Стрелка вниз</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Стрелка влево</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Стрелка вправо</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Shift</translation>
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
        <translation>Delete</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>End</translation>
    </message>
</context>
<context>
    <name>CCropTopControls</name>
    <message>
        <source>ItemDesc_Aspect_Free</source>
        <translation>Свободно</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB_Fixed</source>
        <translation>Пропорции снимка</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB</source>
        <translation>Своё соотношение A:B</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Foto</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Kleinst</source>
        <translation>Средний формат 4,5 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Klassisch</source>
        <translation>Средний формат 6 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Rechteckig</source>
        <translation>Средний формат 6 x 7</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Gross</source>
        <translation>Средний формат 6 x 9</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Pocket_Film</source>
        <translation>Плёнка Pocket</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Instamatic_Filme</source>
        <translation>Плёнка Instamatic</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Kleinbild_Halbformate</source>
        <translation>Полукадр 35 мм</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Minox_Filme</source>
        <translation>Плёнка Minox</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Portraet</source>
        <translation>Портрет</translation>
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
        <translation>Золотое сечение</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte</source>
        <translation>Открытка</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_Gross</source>
        <translation>Открытка большая</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US</source>
        <translation>Открытка США</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US_Gross</source>
        <translation>Открытка США большая</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Monitor</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>(hoch)</source>
        <translation>(вертикально)</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset Aspect Ratio</source>
        <translation>Сбросить выделение</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio</source>
        <translation>Соотношение сторон кадра</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value A</source>
        <translation>Ширина A своего соотношения</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value B</source>
        <translation>Высота B своего соотношения</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines None</source>
        <translation>Без вспомогательных линий</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenerSchnitt</source>
        <translation>Линии золотого сечения</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines Drittel</source>
        <translation>Линии правила третей</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral</source>
        <translation>Золотая спираль</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Marking</source>
        <translation>Отметить центр</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipX</source>
        <translation>Отразить спираль по горизонтали</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipY</source>
        <translation>Отразить спираль по вертикали</translation>
    </message>
</context>
<context>
    <name>CCropSubtitleControls</name>
    <message>
        <source>Texteingabe</source>
        <translation>Подпись</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Текст, вписываемый в сохранённый снимок</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Подпись на тёмной полосе</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Мелкий шрифт</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Обычный шрифт</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Крупный шрифт</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Подпись внизу</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Подпись вверху</translation>
    </message>
</context>
<context>
    <name>CCropBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Сбросить кадр, соотношение и подпись</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Сохранить снимок с этим кадром и подписью</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Обрезать снимки по этому выделению</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Не обрезать снимки</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>Crop Window Title</source>
        <translation>Кадрирование</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Кадрирование снимков</translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Klare Linien</source>
        <translation>Чёткие линии</translation>
    </message>
    <message>
        <source>Struktur betonen</source>
        <translation>Подчеркнуть структуру</translation>
    </message>
    <message>
        <source>Stadt bei Nacht</source>
        <translation>Ночной город</translation>
    </message>
    <message>
        <source>Kühle Moderne</source>
        <translation>Холодный модерн</translation>
    </message>
    <message>
        <source>Schwarzweiß klassisch</source>
        <translation>Классическое чёрно-белое</translation>
    </message>
    <message>
        <source>Schwarzweiß Rotfilter</source>
        <translation>Чёрно-белое с красным фильтром</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Сепия</translation>
    </message>
    <message>
        <source>Vintage</source>
        <translation>Винтаж</translation>
    </message>
    <message>
        <source>Farbstich Cyan</source>
        <translation>Голубой оттенок</translation>
    </message>
    <message>
        <source>Kino</source>
        <translation>Кино</translation>
    </message>
    <message>
        <source>Klare Sicht</source>
        <translation>Ясный вид</translation>
    </message>
    <message>
        <source>Lokaler Kontrast</source>
        <translation>Локальный контраст</translation>
    </message>
    <message>
        <source>Himmel retten</source>
        <translation>Спасти небо</translation>
    </message>
    <message>
        <source>Goldenes Licht</source>
        <translation>Золотой свет</translation>
    </message>
    <message>
        <source>Dynamische Landschaft</source>
        <translation>Динамичный пейзаж</translation>
    </message>
    <message>
        <source>Sanft schärfen</source>
        <translation>Мягкая резкость</translation>
    </message>
    <message>
        <source>Schärfen mittel</source>
        <translation>Средняя резкость</translation>
    </message>
    <message>
        <source>Kräftig schärfen</source>
        <translation>Сильная резкость</translation>
    </message>
    <message>
        <source>Unschärfe mindern</source>
        <translation>Уменьшить размытие</translation>
    </message>
    <message>
        <source>Verwackelt retten</source>
        <translation>Спасти смазанный снимок</translation>
    </message>
    <message>
        <source>Leicht entrauschen</source>
        <translation>Лёгкое шумоподавление</translation>
    </message>
    <message>
        <source>Stark entrauschen</source>
        <translation>Сильное шумоподавление</translation>
    </message>
    <message>
        <source>Entrauschen und schärfen</source>
        <translation>Шумоподавление и резкость</translation>
    </message>
    <message>
        <source>Automatische Tonwerte</source>
        <translation>Автоматические тона</translation>
    </message>
    <message>
        <source>Wärmer</source>
        <translation>Теплее</translation>
    </message>
    <message>
        <source>Kühler</source>
        <translation>Холоднее</translation>
    </message>
    <message>
        <source>Weiche Haut</source>
        <translation>Мягкая кожа</translation>
    </message>
    <message>
        <source>Warmes Portrait</source>
        <translation>Тёплый портрет</translation>
    </message>
    <message>
        <source>Spotlicht</source>
        <translation>Прожектор</translation>
    </message>
    <message>
        <source>Portrait Schwarzweiß</source>
        <translation>Чёрно-белый портрет</translation>
    </message>
    <message>
        <source>Helles Portrait</source>
        <translation>Светлый портрет</translation>
    </message>
    <message>
        <source>Dramatisch</source>
        <translation>Драматично</translation>
    </message>
    <message>
        <source>Traumlicht</source>
        <translation>Сказочный свет</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Отбеливание с пропуском</translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>Architektur, Schärfen</source>
        <translation>Архитектура, резкость</translation>
    </message>
    <message>
        <source>Struktur, Details</source>
        <translation>Структура, детали</translation>
    </message>
    <message>
        <source>Nacht, Entrauschen</source>
        <translation>Ночь, шумоподавление</translation>
    </message>
    <message>
        <source>Kühl, Farbfilter</source>
        <translation>Холодный, цветной фильтр</translation>
    </message>
    <message>
        <source>Schwarzweiß, klassisch</source>
        <translation>Чёрно-белое, классика</translation>
    </message>
    <message>
        <source>Schwarzweiß, Rotfilter</source>
        <translation>Чёрно-белое, красный фильтр</translation>
    </message>
    <message>
        <source>Foto-Stil, Sepia</source>
        <translation>Фотостиль, сепия</translation>
    </message>
    <message>
        <source>Foto-Stil, Vintage</source>
        <translation>Фотостиль, винтаж</translation>
    </message>
    <message>
        <source>Foto-Stil, Cross</source>
        <translation>Фотостиль, кросс</translation>
    </message>
    <message>
        <source>Filmlook, Künstlerisch</source>
        <translation>Киноэффект, художественный</translation>
    </message>
    <message>
        <source>Dunst, Landschaft</source>
        <translation>Дымка, пейзаж</translation>
    </message>
    <message>
        <source>Lokaler Kontrast, Details</source>
        <translation>Локальный контраст, детали</translation>
    </message>
    <message>
        <source>Lichter, Himmel</source>
        <translation>Света, небо</translation>
    </message>
    <message>
        <source>Abendlicht, Farbtemperatur</source>
        <translation>Вечерний свет, цветовая температура</translation>
    </message>
    <message>
        <source>Dynamik, Tonwerte</source>
        <translation>Динамика, тона</translation>
    </message>
    <message>
        <source>Schärfen, leicht</source>
        <translation>Резкость, лёгкая</translation>
    </message>
    <message>
        <source>Schärfen, mittel</source>
        <translation>Резкость, средняя</translation>
    </message>
    <message>
        <source>Schärfen, kräftig</source>
        <translation>Резкость, сильная</translation>
    </message>
    <message>
        <source>Entfalten, Unschärfe</source>
        <translation>Деконволюция, размытие</translation>
    </message>
    <message>
        <source>Verwacklung, Entfalten</source>
        <translation>Смаз, деконволюция</translation>
    </message>
    <message>
        <source>Entrauschen, leicht</source>
        <translation>Шумоподавление, лёгкое</translation>
    </message>
    <message>
        <source>Entrauschen, kräftig</source>
        <translation>Шумоподавление, сильное</translation>
    </message>
    <message>
        <source>Entrauschen, Schärfen</source>
        <translation>Шумоподавление, резкость</translation>
    </message>
    <message>
        <source>Tonwerte, automatisch</source>
        <translation>Тона, автоматически</translation>
    </message>
    <message>
        <source>Weißabgleich, Farbtemperatur</source>
        <translation>Баланс белого, цветовая температура</translation>
    </message>
    <message>
        <source>Portrait, Haut</source>
        <translation>Портрет, кожа</translation>
    </message>
    <message>
        <source>Portrait, warm</source>
        <translation>Портрет, тёплый</translation>
    </message>
    <message>
        <source>Portrait, Vignette</source>
        <translation>Портрет, виньетка</translation>
    </message>
    <message>
        <source>Schwarzweiß, Portrait</source>
        <translation>Чёрно-белое, портрет</translation>
    </message>
    <message>
        <source>Portrait, hell</source>
        <translation>Портрет, светлый</translation>
    </message>
    <message>
        <source>Dramatik, Tonwerte</source>
        <translation>Драматизм, тона</translation>
    </message>
    <message>
        <source>Traum, weich</source>
        <translation>Мечта, мягкий</translation>
    </message>
    <message>
        <source>Filmlook, Bleach</source>
        <translation>Киноэффект, отбеливание</translation>
    </message>
</context>
<context>
    <name>TavExposureDockWidget</name>
    <message>
        <source>HDR WeightPresets</source>
        <translation>Предустановки весов HDR</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Как вычисляются общие веса всех экспозиций.</translation>
    </message>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Свои веса</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Равные веса</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>По яркости</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>По совпадению</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>По яркости и совпадению</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Включить эту экспозицию в слияние или исключить её.</translation>
    </message>
    <message>
        <source>TavExposureDockWidget torvale</source>
        <translation>&lt;b&gt;Серия экспозиций&lt;/b&gt;&lt;br&gt;Показывает экспозицию серии с её картой весов. Щелчок по миниатюре показывает её; повторный щелчок возвращает к объединённому снимку.</translation>
    </message>
    <message>
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>Серия экспозиций: %n снимок(ов)</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Серия экспозиций</translation>
    </message>
</context>
<context>
    <name>TavExposureGroupBox</name>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Экспозиция. Щёлкните, чтобы показать её в просмотре.</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Карта весов экспозиции. Щёлкните, чтобы показать её.</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Основной</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Синтетическая</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Создать синтетическую экспозицию из основной.</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Удалить этот снимок из серии.</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Общий вес</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>слабо</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>сильно</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>Насколько сильно экспозиция учитывается при слиянии.</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Экспозиция</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>темно</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>светло</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Делает экспозицию темнее или светлее.</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>Сбросить</translation>
    </message>
</context>
<context>
    <name>TavOperatorDockWidget</name>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Насколько плавно смешиваются экспозиции.</translation>
    </message>
    <message>
        <source>TavOperatorDockWidget torvale</source>
        <translation>&lt;b&gt;Алгоритмы HDR&lt;/b&gt;&lt;br&gt;Выберите предустановку HDR для слияния экспозиций.</translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation>Метод HDR</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>Как объединяются экспозиции.</translation>
    </message>
    <message>
        <source>tooltip 32-Bit HDR</source>
        <translation>Дискретное слияние (32-битный HDR).</translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>Интегральное слияние (64-битный ультра HDR).</translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation>Сценарий</translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation>Метрика: дневной свет</translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation>Метрика: пейзаж</translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation>Метрика: синий час</translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation>Метрика: архитектура</translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation>Метрика: интерьер</translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation>Метрика: ночная съёмка</translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>Метрика: внутри и снаружи</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>Сценарий, под который настроено слияние.</translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation>Дискретное слияние (стандарт)</translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>Интегральное слияние (Ultra HDR)</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Combobox</source>
        <translation>Вид слияния.</translation>
    </message>
    <message>
        <source>HDR Presets</source>
        <translation>Предустановки HDR</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Предустановка HDR: оператор слияния и его настройки.</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Устранение двоения</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Убирает двоение движущихся объектов между экспозициями.</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>Локальный MTB</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Сравнивать экспозиции по локальным картам медианного порога.</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Пейзаж/небо</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Улицы/здания</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Люди/животные</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Спорткары/огонь</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Что движется на снимке.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Интенсивность</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>слабо</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>сильно</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Сила устранения двоения.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>мягко</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>резко</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Насколько чётко ограничены области двоения.</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Панорама (360°)</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Снимок — панорама 360°, левый и правый края которой смыкаются.</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Карта глубины</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Инвертировать карту глубины</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Поменять местами близкое и дальнее на карте глубины.</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Сглаживание карты глубины</translation>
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
        <translation>Насколько гладкая карта глубины.</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Сохранить карту глубины</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Сохранить карту глубины как серый снимок.</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>Динамика HDR</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Сжатие</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>Насколько сильно сжимается динамический диапазон.</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>Высокий контраст</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Автоматически настроить динамику на высокий контраст.</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Оптимально</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Автоматически настроить оптимальную динамику.</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>Сжато</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Автоматически настроить динамику на сильное сжатие.</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>Кривая сжатия динамики.</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>Динамический диапазон объединённого снимка.</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Сглаживание</translation>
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
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>Включить автоматическое устранение двоения?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>Действительно удалить текущие веса и включить автоматическое устранение двоения?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>Выключить автоматическое устранение двоения?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>Действительно удалить текущие веса и выключить устранение двоения?</translation>
    </message>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation>Оптимизация динамики HDR</translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>Динамику HDR рекомендуется оптимизировать в режиме просмотра. Включить его на это время?</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>своё</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>обычно</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>очень мягко</translation>
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation>Динамика: только в полном размере</translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation>Динамика:</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Предустановка HDR Среднее</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Предустановка HDR Энтропия резко</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Предустановка HDR Энтропия обычно</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Предустановка HDR Энтропия мягко</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Предустановка HDR Энтропия очень мягко</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>Предустановка HDR LumDist резко</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>Предустановка HDR LumDist обычно</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>Предустановка HDR LumDist мягко</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>Предустановка HDR LumDist очень мягко</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Предустановка HDR Смесь цветов резко</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Предустановка HDR Смесь цветов мягко</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Предустановка HDR Смесь цветов очень мягко</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>Предустановка HDR LumEntr резко</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>Предустановка HDR LumEntr мягко</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>Предустановка HDR LumEntr очень мягко</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>Предустановка HDR LumRGB резко</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>Предустановка HDR LumRGB мягко</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>Предустановка HDR LumRGB очень мягко</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>Предустановка HDR linLum резко</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>Предустановка HDR linLum мягко</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>Предустановка HDR linLum очень мягко</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>Предустановка HDR logLum резко</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>Предустановка HDR logLum мягко</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>Предустановка HDR logLum очень мягко</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>Предустановка HDR quadLum резко</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>Предустановка HDR quadLum мягко</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>Предустановка HDR quadLum очень мягко</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Предустановка HDR Sat резко</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Предустановка HDR Sat мягко</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Предустановка HDR Sat очень мягко</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>Предустановка HDR absDist резко</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>Предустановка HDR absDist обычно</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>Предустановка HDR absDist мягко</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>Предустановка HDR absDist очень мягко</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>Предустановка HDR Детали резко</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>Предустановка HDR Детали мягко</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>Предустановка HDR Детали очень мягко</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>Предустановка HDR rgbDetail резко</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>Предустановка HDR rgbDetail мягко</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>Предустановка HDR rgbDetail очень мягко</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation>Предустановка HDR RGBabsDist резко</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation>Предустановка HDR RGBabsDist обычно</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation>Предустановка HDR RGBabsDist мягко</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation>Предустановка HDR RGBabsDist очень мягко</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation>Предустановка HDR Макс. энтропия резко</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation>Предустановка HDR Макс. энтропия обычно</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation>Предустановка HDR Макс. энтропия мягко</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation>Предустановка HDR Макс. энтропия очень мягко</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation>Предустановка HDR FocusStackMSE резко</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation>Предустановка HDR FocusStackMSE мягко</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation>Предустановка HDR FocusStackMSE очень мягко</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation>Предустановка HDR FocusStackMCE резко</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation>Предустановка HDR FocusStackMCE мягко</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation>Предустановка HDR FocusStackMCE очень мягко</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation>Предустановка HDR FocusStackPMSE резко</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation>Предустановка HDR FocusStackPMSE мягко</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation>Предустановка HDR FocusStackPMSE очень мягко</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation>Предустановка HDR FocusStackPMCE резко</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation>Предустановка HDR FocusStackPMCE мягко</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation>Предустановка HDR FocusStackPMCE очень мягко</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>Предустановка HDR FocusStackRGB резко</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>Предустановка HDR FocusStackRGB мягко</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>Предустановка HDR FocusStackRGB очень мягко</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>Предустановка HDR FocusStackVar резко</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>Предустановка HDR FocusStackVar мягко</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>Предустановка HDR FocusStackVar очень мягко</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation>Предустановка HDR FocusStackLin резко</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin weich</source>
        <translation>Предустановка HDR FocusStackLin мягко</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation>Предустановка HDR FocusStackLin очень мягко</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation>Предустановка HDR FocusStackLum резко</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum weich</source>
        <translation>Предустановка HDR FocusStackLum мягко</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation>Предустановка HDR FocusStackLum очень мягко</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian scharf</source>
        <translation>Предустановка HDR DetailRemoveMedian резко</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian normal</source>
        <translation>Предустановка HDR DetailRemoveMedian обычно</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian weich</source>
        <translation>Предустановка HDR DetailRemoveMedian мягко</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM scharf</source>
        <translation>Предустановка HDR DetailRevealLUM резко</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM normal</source>
        <translation>Предустановка HDR DetailRevealLUM обычно</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM weich</source>
        <translation>Предустановка HDR DetailRevealLUM мягко</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Энтропия</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation>Объединяет экспозиции по взвешенному среднему.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRentropy</source>
        <translation>Объединяет экспозиции с весами по локальной детализации (энтропии).</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Радиус</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Коррекция ореола</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Шумоподавление</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Ночь-день</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Сглаживание</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>низко</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>высоко</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>мало</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>резко</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>мягко</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>ночь</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>день</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>жёстко</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Радиус анализа деталей.</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Уменьшает ореолы на резких краях.</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Уменьшает шум объединённого снимка.</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Смещает слияние к тёмным или светлым экспозициям.</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Насколько плавно смешиваются экспозиции.</translation>
    </message>
</context>
<context>
    <name>CSePa_ProjectStorage</name>
    <message>
        <source>Die Daten der selektiven Bearbeitung konnten nicht gespeichert werden; die zuletzt gespeicherten bleiben erhalten.</source>
        <translation>Не удалось сохранить данные выборочной обработки; последние сохранённые данные сохраняются.</translation>
    </message>
    <message>
        <source>Die Daten der selektiven Bearbeitung stammen aus einer neueren Programmversion und werden unverändert beibehalten.</source>
        <translation>Данные выборочной обработки созданы более новой версией программы и сохраняются без изменений.</translation>
    </message>
    <message>
        <source>Ein Teil der Daten der selektiven Bearbeitung konnte nicht geladen werden.</source>
        <translation>Часть данных выборочной обработки не удалось загрузить.</translation>
    </message>
    <message>
        <source>Nicht alle Dateien der selektiven Bearbeitung konnten gelesen werden; was fehlt, bleibt leer.</source>
        <translation>Не все файлы выборочной обработки удалось прочитать; недостающее остаётся пустым.</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Редактор геометрий</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Удалить все геометрии</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Действительно удалить все геометрии?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>CGePaTopControls</name>
    <message>
        <source>Rundung</source>
        <translation>Скругление</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Ромб</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Мягко</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Резко</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Сила</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Слабо</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Сильно</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Контур выбранной фигуры: от ромба через эллипс к прямоугольнику</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Край выбранной фигуры: мягкий или резкий</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>Насколько сильно фильтр действует в выбранной фигуре</translation>
    </message>
</context>
<context>
    <name>CGePaBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Удалить все фигуры</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Добавить фигуру, в которой действует фильтр</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Добавить фигуру, исключающую фильтр</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Инвертировать выбранную фигуру</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Дублировать выбранную фигуру</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Удалить выбранную фигуру</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Инвертировать все фигуры</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Просмотр без фигур</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Просмотр только с выбранной фигурой</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Просмотр со всеми фигурами</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Выбрать следующую фигуру</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Выбрать предыдущую фигуру</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Закрыть окно; все изменения уже применены</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>Stencil Painter</source>
        <translation>Штамп</translation>
    </message>
    <message>
        <source>Allgemeine Elemente</source>
        <translation>Общее</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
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
        <translation>Размер</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Выбранная область</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Исправления</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Удалить все исправления</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Действительно удалить все исправления?</translation>
    </message>
    <message>
        <source>Korrektur löschen</source>
        <translation>Удалить исправление</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Действительно удалить выбранное исправление?</translation>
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
        <source>tooltip Stencil Window Zoom</source>
        <translation>Масштаб изображения</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Показать локальные изменения (пятна становятся заметны)</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Сила отображения изменений</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Применить исправления к изображению</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Показать источники всех исправлений</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>Поставить новое исправление следующим щелчком по изображению</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Размер нового исправления</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Заново найти лучший источник для каждого исправления</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Удалить все исправления</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Размер выбранного исправления</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Найти лучший источник для выбранного исправления</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Удалить выбранное исправление</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Закрыть окно и сохранить исправления</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>Выбор текстуры</translation>
    </message>
</context>
<context>
    <name>TavRAWDevelopmentWindow</name>
    <message>
        <source>RAW-Entwicklung torvale</source>
        <translation>Проявка RAW</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Тип снимка</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>Тип проявляемого снимка.</translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Пейзаж</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Архитектура</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Ночная съёмка</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Портрет</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Старые своды</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Интерьеры</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Растения</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Водоёмы</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Макросъёмка</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Масштаб загружаемого снимка.</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Доля сохраняемых пикселей в процентах.</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>Метод масштабирования.</translation>
    </message>
    <message>
        <source>1st order BSpline</source>
        <translation>B-сплайн 1-го порядка</translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation>билинейная</translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation>кубический B-сплайн</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>кубическая</translation>
    </message>
    <message>
        <source>O-Spline</source>
        <translation>O-сплайн</translation>
    </message>
    <message>
        <source>sinc filter</source>
        <translation>sinc-фильтр</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Цветовое пространство</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Преобразует снимок в другое цветовое пространство.</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>Цветовое пространство проявленного снимка.</translation>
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
        <translation>Баланс белого</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Исправляет цветовой оттенок освещения.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Выберите освещение, при котором сделан снимок.</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>автоматически</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Свет свечи</translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation>Лампа накаливания 60 Вт</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Лампа накаливания 100 Вт</translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation>Лампа накаливания 200 Вт</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Галогенная лампа</translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation>Люминесцентная лампа</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Утреннее/вечернее солнце</translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation>Солнце до/после полудня</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Полуденное солнце</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>Пасмурное небо</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Туман</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Голубое небо (тень)</translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation>Свет северного неба</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Цветовая температура</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Цветовая температура в кельвинах (от 1000 до 16500).</translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation>Параметры RAW</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>Параметры чтения файлов RAW.</translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation>Автоматическая оптимизация</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Автоматически задаёт точки чёрного и белого снимка RAW.</translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation>Автоматический поворот</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Поворачивает снимки по их ориентации EXIF.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Шумоподавление</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Уменьшает шум снимка.</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>Обычное качество</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Шумоподавление обычного качества.</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>Высокое качество</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>Шумоподавление высокого качества.</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>Наивысшее качество</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Шумоподавление наивысшего качества.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>резко</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>мягко</translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Сколько деталей сохраняет шумоподавление.</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>Сильнее подавлять шум на тёмных снимках</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Для более тёмных снимков шумоподавление сильнее.</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>Исправлять горячие пиксели</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Удаляет одиночные яркие пиксели сенсора.</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Оптимизация экспозиции</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Оптимизирует экспозиции серии.</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>Оптимизировать экспозицию</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Выравнивает экспозиции серии.</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>Оптимизировать цвета тёмных участков</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Улучшает цвета тёмных участков.</translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation>Восстанавливать детали в светах</translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation>Возвращает детали в светлых участках.</translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>Использовать исходные данные сенсора (RAW)</translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation>Работает с необработанными данными сенсора файла RAW.</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Выравнивает экспозиции серии друг относительно друга.</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>Быстрое качество</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Быстрое выравнивание.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Выравнивание обычного качества.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>Выравнивание высокого качества.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Выравнивание наивысшего качества.</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Интерполяция, уменьшающая артефакты выравнивания.</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>Без интерполяции</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>Линейная интерполяция</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>Квадратичная интерполяция</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>Кубическая интерполяция</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>Интерполяция S-кривой</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>Квадратичная интерполяция S-кривой</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>Кубическая интерполяция S-кривой</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>Автоматически обрезать выровненные снимки</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Обрезает края, оставшиеся пустыми после выравнивания.</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>Исправлять смещение</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Исправляет сдвиг между экспозициями.</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>Исправлять поворот камеры</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Исправляет поворот или зум камеры между экспозициями.</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>Исправлять зум камеры</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>Исправлять движение/ сдвиг/ поворот</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Исправляет локальное движение, сдвиг и поворот.</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>Исправлять микродетали</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Выравнивает и мельчайшие детали.</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Точность</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>низкая</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>высокая</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Насколько точно выравниваются экспозиции.</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Радиус поиска</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>Как далеко ищет выравнивание.</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>Использовать генетический алгоритм</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Повторяет выравнивание в несколько проходов.</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Устранение ореолов</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Убирает ореолы движущихся между экспозициями объектов.</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>Использовать локальный MTB</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Сравнивает экспозиции по локальным медианным пороговым картам.</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Тип сцены для локального MTB.</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Пейзаж/небо</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Улицы/здания</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Люди/животные</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Спорткары/огонь</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Интенсивность</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>слабо</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>сильно</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Насколько сильно убираются ореолы.</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Насколько резко ограничены области ореолов.</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Панорама</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Снимок замкнут по левому и правому краю.</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Сбросить к значениям по умолчанию</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Всегда показывать это окно</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Показывать эти настройки при каждой загрузке снимков.</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht formatiert werden.</source>
        <translation>Не удалось сформировать настройки.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Die RAW-Entwicklungseinstellungen konnten nicht gespeichert werden:</source>
        <translation>Не удалось сохранить настройки проявки RAW:</translation>
    </message>
    <message>
        <source>Diese Einstellungen gelten für die nächsten geladenen Bilder; das geöffnete Bild behält seine Entwicklung.</source>
        <translation>Эти настройки применяются к следующим загружаемым изображениям; открытое изображение сохраняет свою проявку.</translation>
    </message>
    <message>
        <source>Diese Einstellungen gelten für die Bilder der Stapelverarbeitung.</source>
        <translation>Эти настройки применяются к изображениям пакетной обработки.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>TavRAWDevelopmentWindow torvale Topic</source>
        <translation>&lt;h3&gt;Проявка RAW&lt;/h3&gt;&lt;p&gt;Эти настройки определяют, как проявляются снимки при загрузке: цветовое пространство, баланс белого и параметры RAW.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>TavRAWDevelopmentWindow torvale VERSION_PRAVISEL</source>
        <translation>&lt;p&gt;Выберите освещение из списка, щёлкните по цветовой шкале или введите температуру в кельвинах. Настройки сохраняются до следующего запуска.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>TavRAWDevelopmentWindow Exif-Orientation</source>
        <translation>&lt;p&gt;«Автоматический поворот» поворачивает снимки по ориентации, записанной камерой.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TavRawformatWindow</name>
    <message>
        <source>Rawformat Window Title</source>
        <translation>Поддерживаемые камеры</translation>
    </message>
    <message>
        <source>Hersteller:</source>
        <translation>Производитель:</translation>
    </message>
    <message>
        <source>Tooltip Hersteller wählen</source>
        <translation>Показать камеры только одного производителя.</translation>
    </message>
    <message>
        <source>alle Hersteller</source>
        <translation>все производители</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Открыть в браузере</translation>
    </message>
    <message>
        <source>Tooltip Rawformat im Browser öffnen</source>
        <translation>Сохранить список как веб-страницу и открыть в браузере.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Rawformat Window verlassen</source>
        <translation>Закрыть список камер.</translation>
    </message>
    <message>
        <source>Rawformat Title</source>
        <translation>Камеры, файлы RAW которых можно прочитать</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Die Kameraliste konnte nicht gespeichert werden:</source>
        <translation>Не удалось сохранить список камер:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Die Kameraliste wurde gespeichert, konnte aber nicht geöffnet werden:</source>
        <translation>Список камер сохранён, но открыть его не удалось:</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>Temperatur</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>холодно</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>тепло</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>низко</translation>
    </message>
    <message>
        <source>hoch </source>
        <translation>высоко</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Шумоподавление</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>низко</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>высоко</translation>
    </message>
    <message>
        <source>Farbrauschen</source>
        <translation>Цветовой шум</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>слабо</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>сильно</translation>
    </message>
    <message>
        <source>Farbwolken</source>
        <translation>Цветовые пятна</translation>
    </message>
    <message>
        <source>Banding</source>
        <translation>Полосы</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Сглаживание</translation>
    </message>
    <message>
        <source>rau</source>
        <translation>грубо</translation>
    </message>
    <message>
        <source>glatt</source>
        <translation>гладко</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Горячие пиксели</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>резко</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>мягко</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Голубой/Красный</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation>Пурпурный/Зелёный</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Пурпурный</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>Жёлтый/Синий</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>темно</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>светло</translation>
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
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation>Блеск</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>обычно</translation>
    </message>
    <message>
        <source>brilliant</source>
        <translation>ярко</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Динамическая яркость</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Тени</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>темнее</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>светлее</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Света</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Точка чёрного</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>чёрный</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>серый</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Точка белого</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>белый</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Чёткость</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>чётко</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Средние тона</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Микродетали</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Кайма зелёная</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Кайма синяя</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Кайма красная</translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation>Коррекция аберр.</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Красочность</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>бесцветно</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>красочно</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Оранжевый</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Небесно-голубой</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Королевский синий</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Фиолетовый</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Виньетирование</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Коррекция объектива</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>бочка</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>подушка</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>links</source>
        <translation>влево</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>вправо</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Вертикаль</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>вперёд</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>назад</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Горизонталь</translation>
    </message>
    <message>
        <source>Zoom</source>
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
        <source>Trapez L-R</source>
        <translation>Трапеция Л-П</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation>Трапеция В-Н</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>вверх</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>вниз</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation>Растяжение Л-П</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation>Растяжение В-Н</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Пропорции</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>уже</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>шире</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation>Сдвиг Л-П</translation>
    </message>
    <message>
        <source>rechts </source>
        <translation>вправо</translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation>Сдвиг В-Н</translation>
    </message>
    <message>
        <source>Dunst &amp; Nebel</source>
        <translation>Дымка и туман</translation>
    </message>
    <message>
        <source>Spitzlichter retten</source>
        <translation>Восстановить света</translation>
    </message>
    <message>
        <source>Gauss-Blur</source>
        <translation>Размытие по Гауссу</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>выкл.</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Аура</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Сепия</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Зерно плёнки</translation>
    </message>
    <message>
        <source>Verlauf oben</source>
        <translation>Градиент сверху</translation>
    </message>
    <message>
        <source>Verlauf unten</source>
        <translation>Градиент снизу</translation>
    </message>
    <message>
        <source>Verlauf links</source>
        <translation>Градиент слева</translation>
    </message>
    <message>
        <source>Verlauf rechts</source>
        <translation>Градиент справа</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>Цветовая температура баланса белого: влево холоднее, вправо теплее.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Качество шумоподавления и резкости: выше — точнее, но медленнее.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Сила подавления шума яркости.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation>Удаляет цветной шум из изображения.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Удаляет крупные цветовые пятна.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Уменьшает полосы матрицы.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Сглаживает остаточный шум на ровных участках.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Удаляет отдельные яркие дефектные пиксели.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Сила повышения резкости.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Смещает цвета всего изображения между голубым и красным.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Смещает цвета всего изображения между пурпурным и зелёным.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Смещает цвета всего изображения между жёлтым и синим.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Делает светлые тона темнее или светлее.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß CyanRot</source>
        <translation>Окрашивает светлые тона в голубой или красный.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Окрашивает светлые тона в пурпурный или зелёный.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Окрашивает светлые тона в жёлтый или синий.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Делает тёмные тона темнее или светлее.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Окрашивает тёмные тона в голубой или красный.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Окрашивает тёмные тона в пурпурный или зелёный.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Окрашивает тёмные тона в жёлтый или синий.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation>Придаёт изображению больше блеска и глубины.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Делает всё изображение темнее или светлее.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Осветляет или затемняет тёмные участки, не теряя света.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Уменьшает или увеличивает контраст.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Делает тени темнее или светлее.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Делает света темнее или светлее.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Задаёт яркость, ниже которой тон становится чёрным.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Задаёт яркость, выше которой тон становится белым.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Подчёркивает или смягчает контуры среднего размера.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Доля чёткости в тенях.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Доля чёткости в средних тонах.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Доля чёткости в светах.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Подчёркивает или смягчает мелкие структуры.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Доля микродеталей в тенях.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Доля микродеталей в средних тонах.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Доля микродеталей в светах.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Сдвигает зелёный канал относительно других против цветной каймы.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Сдвигает синий канал относительно других против цветной каймы.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Сдвигает красный канал относительно других против цветной каймы.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Удаляет цветную кайму на контрастных краях.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Усиливает в основном слабые цвета, не перенасыщая сильные.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Насыщенность всех цветов.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Насыщенность цветов в тенях.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Насыщенность цветов в светах.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Насыщенность красных тонов.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Насыщенность оранжевых тонов.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Насыщенность жёлтых тонов.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Насыщенность зелёных тонов.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Насыщенность небесно-голубых тонов.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Насыщенность синих тонов.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Насыщенность фиолетовых тонов.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Насыщенность пурпурных тонов.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Затемняет или осветляет края изображения.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Исправляет бочкообразную или подушкообразную дисторсию объектива.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Поворачивает изображение в угловых минутах, например чтобы выровнять горизонт.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Наклоняет изображение вокруг горизонтальной оси против завала вертикалей.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Поворачивает изображение вокруг вертикальной оси.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Увеличивает или уменьшает изображение.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Искажает изображение трапецией влево или вправо.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Искажает изображение трапецией вверх или вниз.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Растягивает или сжимает изображение между левым и правым краем.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Растягивает или сжимает изображение между верхом и низом.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Меняет пропорции: уже или шире.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Сдвигает изображение влево или вправо.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Сдвигает изображение вверх или вниз.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX DunstNebel</source>
        <translation>Удаляет дымку и туман с изображения.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Spitzlichter Retten</source>
        <translation>Возвращает детали в почти пересвеченные участки.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Gauss-Blur</source>
        <translation>Размывает изображение.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Aura</source>
        <translation>Накладывает мягкое светящееся сияние на изображение.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Sepia</source>
        <translation>Тонирует изображение в коричневый, как старую фотографию.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Filmkorn</source>
        <translation>Добавляет зерно, как у плёнки.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Oben</source>
        <translation>Градиентный фильтр от верхнего края: темнее или светлее.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Unten</source>
        <translation>Градиентный фильтр от нижнего края: темнее или светлее.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Links</source>
        <translation>Градиентный фильтр от левого края: темнее или светлее.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Rechts</source>
        <translation>Градиентный фильтр от правого края: темнее или светлее.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>Доли красного, зелёного и синего в балансе белого; возьмите их пипеткой из изображения.</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Автоматически вписывает исправленное изображение в рамку без пустых краёв.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Рассматривает изображение как панораму 360°: левый и правый края смыкаются.</translation>
    </message>
    <message>
        <source>Automatisch einpassen</source>
        <translation>Вписать автоматически</translation>
    </message>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation>Режим панорамы 360°</translation>
    </message>
</context>
<context>
    <name>CRawModuleGroupData</name>
    <message>
        <source>Weißabgleich</source>
        <translation>Баланс белого</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>Шумоподавление / Резкость</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Цветовой баланс</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Экспозиция</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Детализация</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Палитра</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Дисторсия</translation>
    </message>
    <message>
        <source>FX</source>
        <translation>Эффекты</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Общие</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Сбросить все значения этого раздела на значения по умолчанию.</translation>
    </message>
    <message>
        <source>Bereich zurücksetzen</source>
        <translation>Сбросить раздел</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation>Сбросить настройки этого раздела на значения по умолчанию?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>CRawModuleRotatePicker</name>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker</source>
        <translation>Проведите в превью линию, которая должна стать горизонтальной или вертикальной; изображение повернётся.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <translation>Показывает круг допустимого диапазона поворота при рисовании линии.</translation>
    </message>
</context>
<context>
    <name>CRawModuleGridControl</name>
    <message>
        <source>tooltip Raw Adjust Window Grid</source>
        <translation>Показывает сетку поверх превью для выравнивания.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Шаг линий сетки.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>Непрозрачность линий сетки.</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Sichtbarkeit</source>
        <translation>Видимость</translation>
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
        <translation>Цвет</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Щёлкните пипеткой по точке превью, которая должна быть нейтрально-серой или белой.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Возвращает цвет баланса белого к последним принятым значениям.</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Сбросить все настройки на значения по умолчанию.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Вернуть настройки к значениям, сохранённым в профиле.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>Профили камер: сохранённые настройки для каждой модели камеры.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Сохранить текущие настройки в выбранном профиле.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Выбрать профиль камеры, которой снято это изображение.</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Сохранить профиль</translation>
    </message>
    <message>
        <source>Das Profil konnte nicht gespeichert werden:</source>
        <translation>Не удалось сохранить профиль:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Die Profildatei &quot;%1&quot; ist ungültig. Soll sie durch ein neues Profil ersetzt werden?</source>
        <translation>Файл профиля «%1» недействителен. Заменить его новым профилем?</translation>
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
        <source>Profile (%1):</source>
        <translation>Профили (%1):</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Сбросить настройки</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>Вернуть настройки к сохранённым значениям?</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Сохранить настройки</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>Сохранить настройки?</translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>Сохранить профиль?</translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Сбросить настройки</translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Сбросить все настройки на значения по умолчанию?</translation>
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
        <source>Raw Adjust Window</source>
        <translation>Окно настройки RAW</translation>
    </message>
</context>
<context>
    <name>CRawModuleLowerControls</name>
    <message>
        <source>Anwenden</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Применяет значения к изображению и закрывает окно.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Закрывает окно, не применяя значения.</translation>
    </message>
</context>
<context>
    <name>CRawModuleOptions</name>
    <message>
        <source>tooltip Raw Adjust Window Smooth Transform</source>
        <translation>Сглаженное масштабирование просмотра</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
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
        <translation>Масштаб просмотра: от всего изображения до десяти пикселей экрана на пиксель изображения</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Показать все группы</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Показать группу «%1»</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation>Основное изображение</translation>
    </message>
</context>
<context>
    <name>CRawModuleLabel</name>
    <message>
        <source>Ein Schritt der Berechnung ist fehlgeschlagen (Fehler %1).</source>
        <translation>Шаг вычисления завершился ошибкой (ошибка %1).</translation>
    </message>
    <message>
        <source>Die Vorschau wurde nicht berechnet: Es ist kein Bild geladen.</source>
        <translation>Просмотр не рассчитан: изображение не загружено.</translation>
    </message>
    <message>
        <source>Die Vorschau wurde nicht berechnet: Das Bild ist leer oder ungültig.</source>
        <translation>Просмотр не рассчитан: изображение пустое или недопустимое.</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Selective Painter Window</source>
        <translation>Локальные коррекции</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add</source>
        <translation>Рисование: добавить к маске</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract</source>
        <translation>Рисование: убрать из маски</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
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
        <translation>Размер кисти</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add Clip</source>
        <translation>Рисование: добавить к маске до уровня непрозрачности</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract Clip</source>
        <translation>Рисование: убрать из маски до уровня непрозрачности</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Smooth</source>
        <translation>Рисование: сгладить маску</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Pick</source>
        <translation>Выбор: создать маску из цветов, похожих на точку щелчка</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Fill</source>
        <translation>Заливка: залить всю маску с заданной непрозрачностью</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Fill</source>
        <translation>Кисть: закрашивать всю область кисти</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Raycast</source>
        <translation>Кисть: распространять от центра и останавливаться на краях</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Color</source>
        <translation>Выбор по цвету</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Luminanz</source>
        <translation>Выбор по яркости</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Допуск</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Tolerance</source>
        <translation>Насколько цвет может отличаться от выбранного</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Opacity</source>
        <translation>Непрозрачность кисти</translation>
    </message>
    <message>
        <source>Edgedetect</source>
        <translation>Обнаружение краёв</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Edgedetect</source>
        <translation>Насколько сильно кисть останавливается на краях снимка</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Мягкость</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Softness</source>
        <translation>Мягкость края кисти</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>Mask control</source>
        <translation>Управление маской</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Subtype Selector</source>
        <translation>Выберите маску для рисования</translation>
    </message>
    <message>
        <source>mask_standard_originalblend</source>
        <translation>Смешивание с оригиналом</translation>
    </message>
    <message>
        <source>mask_standard_expose_pos</source>
        <translation>Экспозиция +</translation>
    </message>
    <message>
        <source>mask_standard_expose_neg</source>
        <translation>Экспозиция -</translation>
    </message>
    <message>
        <source>mask_standard_colorize_pos</source>
        <translation>Цвет +</translation>
    </message>
    <message>
        <source>mask_standard_colorize_neg</source>
        <translation>Цвет -</translation>
    </message>
    <message>
        <source>mask_standard_hueshift</source>
        <translation>Сдвиг оттенка</translation>
    </message>
    <message>
        <source>mask_standard_sharpen</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>mask_standard_blur</source>
        <translation>Размытие</translation>
    </message>
    <message>
        <source>mask_standard_details_pos</source>
        <translation>Детали +</translation>
    </message>
    <message>
        <source>mask_standard_details_neg</source>
        <translation>Детали -</translation>
    </message>
    <message>
        <source>mask_standard_contrast_pos</source>
        <translation>Контраст +</translation>
    </message>
    <message>
        <source>mask_standard_contrast_neg</source>
        <translation>Контраст -</translation>
    </message>
    <message>
        <source>mask_standard_redeyes</source>
        <translation>Красные глаза</translation>
    </message>
    <message>
        <source>mask_standard_beauty</source>
        <translation>Красота</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Standard</source>
        <translation>Стандартные маски: эффекты, нарисованные на снимке</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Composite</source>
        <translation>Маски композиции: вмешать другой снимок</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Texture</source>
        <translation>Маски текстуры: вмешать текстуру</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select 3D</source>
        <translation>3D-маски</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Activate Mask</source>
        <translation>Включить или выключить маску</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Remove Mask</source>
        <translation>Удалить маску</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Intensity</source>
        <translation>Сила действия маски</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Layer FX Selector</source>
        <translation>Режим наложения слоя маски</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Undo</source>
        <translation>Отменить последнее изменение маски</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Invert Mask</source>
        <translation>Инвертировать маску</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Clear Mask</source>
        <translation>Очистить маску</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Light</source>
        <translation>Слегка сузить маску</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Strong</source>
        <translation>Сильно сузить маску</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Light</source>
        <translation>Слегка расширить маску</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Strong</source>
        <translation>Сильно расширить маску</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Light</source>
        <translation>Слегка смягчить края маски</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Strong</source>
        <translation>Сильно смягчить края маски</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Copy Mask</source>
        <translation>Копировать маску</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask</source>
        <translation>Вставить скопированную маску в эту маску</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Save Mask</source>
        <translation>Сохранить маску как файл изображения</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Load Mask</source>
        <translation>Загрузить маску из файла изображения</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Defaults</source>
        <translation>Сбросить значения этой маски</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Интенсивность</translation>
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
        <translation>Композиция %1</translation>
    </message>
    <message>
        <source>mask_texture_%1</source>
        <translation>Текстура %1</translation>
    </message>
    <message>
        <source>mask_3d_depth_map</source>
        <translation>Карта глубины</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Удалить маску</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Удалить маску вместе со всеми её настройками?</translation>
    </message>
    <message>
        <source>Soll die untergeordnete Maske wirklich gelöscht werden?</source>
        <translation>Действительно удалить зависимую маску?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <source>tooltip Selective Painter Window Color Wheel Grating</source>
        <translation>Ступенчатые цвета</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close Color Wheel</source>
        <translation>Закрыть цветовой круг</translation>
    </message>
</context>
<context>
    <name>CSePa_MainControls</name>
    <message>
        <source>tooltip Selective Painter Window 1-Zu-1 Zoom</source>
        <translation>Масштаб 1:1 (один пиксель экрана на пиксель снимка)</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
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
        <translation>Увеличить снимок</translation>
    </message>
</context>
<context>
    <name>CSePa_PageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close</source>
        <translation>Закрыть окно и применить локальные коррекции</translation>
    </message>
</context>
<context>
    <name>TavBatchExposureWidget</name>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Открыть как проект</translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation>Вырезать изображение</translation>
    </message>
    <message>
        <source>Bild deaktivieren</source>
        <translation>Отключить изображение</translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation>Вставить изображение</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Удалить изображение</translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation>Переместить изображение в новую серию</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe torvale</source>
        <translation>Изображение из исходной папки. Снимите флажок, чтобы исключить его из пакета; правый щелчок — другие действия.</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe torvale Browser</source>
        <translation>Изображение из папки. Дважды щёлкните по превью, чтобы открыть его.</translation>
    </message>
</context>
<context>
    <name>TavBatchWindow</name>
    <message>
        <source>2-Bilder Gruppierung</source>
        <translation>Группы по 2 изображения</translation>
    </message>
    <message>
        <source>3-Bilder Gruppierung</source>
        <translation>Группы по 3 изображения</translation>
    </message>
    <message>
        <source>4-Bilder Gruppierung</source>
        <translation>Группы по 4 изображения</translation>
    </message>
    <message>
        <source>5-Bilder Gruppierung</source>
        <translation>Группы по 5 изображений</translation>
    </message>
    <message>
        <source>6-Bilder Gruppierung</source>
        <translation>Группы по 6 изображений</translation>
    </message>
    <message>
        <source>7-Bilder Gruppierung</source>
        <translation>Группы по 7 изображений</translation>
    </message>
    <message>
        <source>8-Bilder Gruppierung</source>
        <translation>Группы по 8 изображений</translation>
    </message>
    <message>
        <source>9-Bilder Gruppierung</source>
        <translation>Группы по 9 изображений</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Режим панорамы 360°</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Вывод</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Автоматическая группировка</translation>
    </message>
    <message>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>Переименование и сортировка файлов на диске включены.</translation>
    </message>
    <message>
        <source>Batch Einzelbildbereich</source>
        <translation>Изображения исходной папки. Обрабатываются отмеченные.</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>HDR-предустановка для пакета</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Предустановка, с которой обрабатывается каждое изображение пакета</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>Не удалось загрузить изображение.</translation>
    </message>
    <message>
        <source>Bilddaten-Browser</source>
        <translation>Обозреватель изображений</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Bilder anpassen oder Berechnung starten</source>
        <translation>Настройте изображения или запустите обработку</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>Поиск изображений завершён</translation>
    </message>
    <message>
        <source>Bildschärfe:</source>
        <translation>Резкость:</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Подготовка изображения</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Выберите допустимые исходную и целевую папки...</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Закрыть обозреватель изображений</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Включать также изображения из подпапок исходной папки</translation>
    </message>
    <message>
        <source>Datei konnte nicht kopiert werden</source>
        <translation>Не удалось скопировать файл</translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Переименовать и отсортировать файлы на диске</translation>
    </message>
    <message>
        <source>Dateifilter</source>
        <translation>Фильтр файлов</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>Тип файла:</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>В исходной папке нет файлов изображений.</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Поиск файлов в исходной папке.</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Отдельные изображения</translation>
    </message>
    <message>
        <source>Fehlgeschlagen</source>
        <translation>Не удалось</translation>
    </message>
    <message>
        <source>HDR-Formate</source>
        <translation>Форматы HDR</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>JPEG 2000 16 бит (*.jp2)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8 бит (*.jpg)</translation>
    </message>
    <message>
        <source>Kamera RAW</source>
        <translation>RAW камеры</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>минута</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>мин.</translation>
    </message>
    <message>
        <source>Namensmaske:</source>
        <translation>Маска имени:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Open EXR (*.exr)</source>
        <translation>OpenEXR (*.exr)</translation>
    </message>
    <message>
        <source>Order wird nach Bildmaterial durchsucht...</source>
        <translation>Поиск изображений в папке...</translation>
    </message>
    <message>
        <source>Originaldateien löschen</source>
        <translation>Удалить исходные файлы</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16 бит (*.png)</translation>
    </message>
    <message>
        <source>PP Voreinstellung Torvale:</source>
        <translation>Предустановка:</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable Float Map 32 бит (*.pfm)</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Постобработка</translation>
    </message>
    <message>
        <source>Previews der gefundenen Bilder werden erzeugt...</source>
        <translation>Создание превью найденных изображений...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Запуск пакетной обработки</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Исходная папка:</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Выбрать исходную папку</translation>
    </message>
    <message>
        <source>Radiance RGBE (*.hdr)</source>
        <translation>Radiance RGBE (*.hdr)</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>секунда</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>сек.</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Сохранение</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Выберите формат файлов результатов</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Пакетная обработка</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Закрыть окно пакетной обработки</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Сбросить настройки пакета к значениям по умолчанию</translation>
    </message>
    <message>
        <source>Stapelverarbeitung beendet: %1 gespeichert, %2 fehlgeschlagen, %3 übersprungen</source>
        <translation>Пакетная обработка завершена: сохранено %1, ошибок %2, пропущено %3</translation>
    </message>
    <message>
        <source>Stapelverarbeitung abgebrochen: %1 gespeichert, %2 fehlgeschlagen, %3 übersprungen, %4 nicht bearbeitet</source>
        <translation>Пакетная обработка прервана: сохранено %1, ошибок %2, пропущено %3, не обработано %4</translation>
    </message>
    <message>
        <source>Übersprungen</source>
        <translation>Пропущены</translation>
    </message>
    <message>
        <source>Bild kleiner als 500 × 500 Pixel, übersprungen</source>
        <translation>Изображение меньше 500 × 500 пикселей, пропущено</translation>
    </message>
    <message>
        <source>Bild zu dunkel oder zu hell, übersprungen</source>
        <translation>Изображение слишком тёмное или слишком светлое, пропущено</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Обработать все отмеченные изображения в целевую папку</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIFF 8 бит (*.tif)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16 бит (*.tiff)</translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32)</source>
        <translation>TIFF 32 бит (*.tif)</translation>
    </message>
    <message>
        <source>TavBatchWindow Infotext torvale</source>
        <translation>&lt;b&gt;Пакетная обработка&lt;/b&gt;&lt;br&gt;&lt;br&gt;Выберите исходную папку с фотографиями и целевую папку. Каждое найденное изображение показано с превью выбранной резкости и предустановки. Снимите флажки с изображений, которые нужно пропустить, выберите формат и нажмите «Старт»: каждое отмеченное изображение будет обработано и сохранено в целевую папку. Окно хода выполнения сообщает о каждом файле и перечисляет неудачные.</translation>
    </message>
    <message>
        <source>TavBatchWindowBrowser Infotext torvale</source>
        <translation>&lt;b&gt;Обозреватель изображений&lt;/b&gt;&lt;br&gt;&lt;br&gt;Выберите папку: каждое изображение в ней показано с превью. Дважды щёлкните по превью или выберите «Открыть как проект» в контекстном меню, чтобы открыть изображение в главном окне.</translation>
    </message>
    <message>
        <source>Textfilter:</source>
        <translation>Текстовый фильтр:</translation>
    </message>
    <message>
        <source>Tif</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Выбрать целевую папку</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Выбрать исходную папку</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Default Button</source>
        <translation>Сбросить маску имени по умолчанию</translation>
    </message>
    <message>
        <source>Unterverzeichnis pro Sequenz anlegen</source>
        <translation>Создавать подпапку для каждой серии</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Включая подпапки</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Формат результата:</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Целевая папка:</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Выбрать целевую папку</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Группировка:</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Выберите способ группировки файлов</translation>
    </message>
    <message>
        <source>abgeschlossen</source>
        <translation>готово</translation>
    </message>
    <message>
        <source>alle Bilder</source>
        <translation>все изображения</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation>автоматическая оптимизация изображения</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>оставшееся время</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>запуск...</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Обрабатывать изображения как панорамы 360°</translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Копировать файлы в целевую папку под новыми именами вместо обработки</translation>
    </message>
    <message>
        <source>tooltip Dateiextension Filter wählen</source>
        <translation>Показывать только файлы этого типа</translation>
    </message>
    <message>
        <source>tooltip Namensmaske LineEdit</source>
        <translation>Новые имена файлов: каждая группа # становится номером (серия, затем изображение)</translation>
    </message>
    <message>
        <source>tooltip Originaldateien löschen</source>
        <translation>Удалять каждый исходный файл после копирования</translation>
    </message>
    <message>
        <source>tooltip Textfilter eingeben</source>
        <translation>Показывать только файлы, имя которых содержит этот текст</translation>
    </message>
    <message>
        <source>tooltip Unterverzeichnis anlegen</source>
        <translation>Помещать файлы каждой серии в подпапку с её именем</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Автоматически оптимизировать каждое изображение</translation>
    </message>
    <message>
        <source>Datei konnte nicht gelesen werden</source>
        <translation>Не удалось прочитать файл</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>Mask opacity</source>
        <translation>Непрозрачность маски</translation>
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
        <translation>Насколько заметно маска показана поверх снимка</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Color</source>
        <translation>Цвет отображения маски</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskContainer</name>
    <message>
        <source>Maske laden</source>
        <translation>Загрузка маски</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht als Maske geladen werden. Die Maske bleibt unverändert.</source>
        <translation>Не удалось загрузить файл как маску. Маска не изменилась.</translation>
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
        <translation>Показать кнопки загрузки, сохранения и удаления этой текстуры</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Additional</source>
        <translation>Скрыть кнопки загрузки, сохранения и удаления</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load</source>
        <translation>Создать эту пользовательскую текстуру из файла изображения</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save</source>
        <translation>Сохранить эту текстуру как файл изображения</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Delete</source>
        <translation>Удалить эту пользовательскую текстуру</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureGeneralControls</name>
    <message>
        <source>Schließen</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Selector</source>
        <translation>Закрыть выбор текстур и вернуться к снимку</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureDatabaseControls</name>
    <message>
        <source>Texturdatenbank</source>
        <translation>База текстур</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Database Controls</source>
        <translation>Загрузить, сохранить или сбросить весь набор пользовательских текстур</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load Database</source>
        <translation>Загрузить файл базы текстур</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save Database</source>
        <translation>Сохранить пользовательские текстуры в файл базы текстур</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Reset Database</source>
        <translation>Удалить все пользовательские текстуры</translation>
    </message>
</context>
<context>
    <name>CSePa_Selector</name>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Textur löschen</source>
        <translation>Удаление текстуры</translation>
    </message>
    <message>
        <source>Die Textur konnte nicht gelöscht werden.</source>
        <translation>Не удалось удалить текстуру.</translation>
    </message>
    <message>
        <source>Texturdatenbank laden</source>
        <translation>Загрузка базы текстур</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation>Действительно заменить текущую базу текстур?</translation>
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
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Сброс базы текстур</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation>Действительно сбросить текущую базу текстур?</translation>
    </message>
</context>
<context>
    <name>CSePa_CompositeControls</name>
    <message>
        <source>Bild einladen</source>
        <translation>Загрузка изображения</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht geladen werden:
%1</source>
        <translation>Не удалось загрузить изображение:
%1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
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
        <translation>Вернуть значения этой страницы по умолчанию</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Selector</source>
        <translation>Щёлкните, чтобы выбрать снимок, который вмешивает эта маска</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Tiling</source>
        <translation>Повторять снимок плиткой</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Auto Aspect</source>
        <translation>Сохранять собственные пропорции снимка</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Horizontally</source>
        <translation>Отразить снимок слева направо</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Vertically</source>
        <translation>Перевернуть снимок сверху вниз</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Пропорции</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Aspect</source>
        <translation>Растянуть снимок по ширине или высоте</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Zoom</source>
        <translation>Увеличить или уменьшить снимок</translation>
    </message>
    <message>
        <source>Scroll horizontal</source>
        <translation>Сдвиг по горизонтали</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Horizontal</source>
        <translation>Сдвинуть снимок влево или вправо</translation>
    </message>
    <message>
        <source>Scroll vertical</source>
        <translation>Сдвиг по вертикали</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Vertical</source>
        <translation>Сдвинуть снимок вверх или вниз</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Luminance</source>
        <translation>Сделать вмешиваемый снимок темнее или светлее</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Selector</source>
        <translation>Щёлкните, чтобы выбрать текстуру, которую вмешивает эта маска</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Scale</source>
        <translation>Размер текстуры на снимке</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Luminance</source>
        <translation>Сделать текстуру темнее или светлее</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Contrast</source>
        <translation>Контраст текстуры</translation>
    </message>
    <message>
        <source>GammaR</source>
        <translation>Гамма красного</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaR</source>
        <translation>Гамма красного канала текстуры</translation>
    </message>
    <message>
        <source>GammaG</source>
        <translation>Гамма зелёного</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaG</source>
        <translation>Гамма зелёного канала текстуры</translation>
    </message>
    <message>
        <source>GammaB</source>
        <translation>Гамма синего</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaB</source>
        <translation>Гамма синего канала текстуры</translation>
    </message>
    <message>
        <source>Color source</source>
        <translation>Источник цвета</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Color source</source>
        <translation>Откуда берутся цвета: из текстуры или из снимка</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation>Блеск</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Specularity</source>
        <translation>Насколько глянцевой выглядит освещённая текстура</translation>
    </message>
    <message>
        <source>Image structure</source>
        <translation>Структура снимка</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Image Structure</source>
        <translation>Насколько структура снимка видна сквозь текстуру</translation>
    </message>
    <message>
        <source>Distortion horizontal</source>
        <translation>Искажение по горизонтали</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Horizontal</source>
        <translation>Изгибать текстуру по горизонтали по снимку</translation>
    </message>
    <message>
        <source>Distortion vertical</source>
        <translation>Искажение по вертикали</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Vertical</source>
        <translation>Изгибать текстуру по вертикали по снимку</translation>
    </message>
</context>
<context>
    <name>TavDockWidget</name>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Экспорт -&gt; Lightroom</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Экспорт -&gt; Photoshop</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Экспорт -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Завершить и отправить результат в Lightroom.</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Завершить и отправить результат в Photoshop.</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Завершить и отправить результат в Photoshop Elements.</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Отменить и закрыть программу, не отправляя результат.</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
</context>
</TS>
