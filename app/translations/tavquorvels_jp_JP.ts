<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="de_DE">
<context>
    <name>QLineEditExt</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation>入力欄を消去</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Lightframes</source>
        <translation>ライトフレーム</translation>
    </message>
    <message>
        <source>Flatframes</source>
        <translation>フラットフレーム</translation>
    </message>
    <message>
        <source>Darkframes</source>
        <translation>ダークフレーム</translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>どの種類の画像をスタックしますか？</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln</source>
        <translation>画像シーケンスをスタック</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>画像を準備しています</translation>
    </message>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>読み込める画像ファイルの最大数に達しました。</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>一部の画像を読み込めませんでした。</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>読み込んだ画像ファイルの解像度が一致しません。</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>読み込んだ画像ファイルの解像度が低すぎます。</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>画像の位置合わせを計算しています</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>マスター画像の露出を一時的に調整しています</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>の露出を一時的に調整しています</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>の位置合わせに成功しました</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>は改善されませんでした</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>は位置合わせが不要です</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>は情報が不足しています</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>に NULL ポインターが含まれています</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>の処理に必要な空きメモリが不足しています</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>不要な領域を削除しています</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>マスター画像を復元しています</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>露出ブラケットのプレビューを作成しています</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>露出ブラケットの最適化を計算しています</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>露出を算出しています</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>露出ブラケットの最適化が完了しました</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>HDR 画像を計算しています</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>重みマップを作成しています</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>露出ブラケットを合成しています</translation>
    </message>
    <message>
        <source>Erzeuge Luminanz-Karte</source>
        <translation>輝度マップを作成しています</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>HDR の計算が完了しました</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>ゴーストを検出しています</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>ゴースト領域を滑らかにしています</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>プロジェクトファイルを保存しています。</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>ファイルエラー:</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>ファイルを書き込めませんでした</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>露出シリーズ画像を圧縮しています</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>しばらくお待ちください</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>プロジェクトを保存しました</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>プロジェクトファイルを読み込んでいます。</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht gelesen werden</source>
        <translation>ファイルを読み込めませんでした</translation>
    </message>
    <message>
        <source>Ungültige Bildgröße in der Projektdatei</source>
        <translation>プロジェクトファイル内の画像サイズが無効です</translation>
    </message>
    <message>
        <source>Unbekannter Speichermodus</source>
        <translation>不明な保存モード</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>露出シリーズ画像を展開しています</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>プレビュー画像を作成しています</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>合成画像を作成しています</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>プロジェクトを読み込みました</translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>回転による位置合わせを計算しています</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>移動による位置合わせを計算しています</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>ズームによる位置合わせを計算しています</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>詳細の位置合わせを計算しています</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>微細部の位置合わせを計算しています</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>露出シリーズを作成</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>シリーズに含める露出の数は？</translation>
    </message>
    <message>
        <source>Drei (-2, 0 EV, +2)</source>
        <translation>3枚 (-2, 0 EV, +2)</translation>
    </message>
    <message>
        <source>Fünf (-2 .. 0 EV .. +2)</source>
        <translation>5枚 (-2 .. 0 EV .. +2)</translation>
    </message>
    <message>
        <source>Neun (-4 .. 0 EV .. +4)</source>
        <translation>9枚 (-4 .. 0 EV .. +4)</translation>
    </message>
    <message>
        <source>Das Projekt kann beschädigt sein (Datei ohne Prüfsumme)</source>
        <translation>プロジェクトが破損している可能性があります（チェックサムのないファイル）</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>画像を読み込んでいます</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>ファイルを確認しています</translation>
    </message>
</context>
<context>
    <name>CImageWriter</name>
    <message>
        <source>%1 wurde ohne die Metadaten von %2 gespeichert: sie konnten nicht übernommen werden.</source>
        <translation>%1 は %2 のメタデータなしで保存されました: メタデータをコピーできませんでした。</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>ファイルエラー:</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>を作成できませんでした</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>保存に必要なメモリが足りません。</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>を 32 ビット .tif32 として保存します。</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>を 16 ビット .tiff として保存します。</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>を 8 ビット .tif として保存します。</translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>を 8 ビット .png として保存します。</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>を 8 ビット .jpg として保存します。</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>を 16 ビット .png として保存します。</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>を 16 ビット .jp2 として保存します。</translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>を 16 ビット .ppm として保存します。</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>を HDR .hdr として保存します。</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>を OpenEXR .exr として保存します。</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>を 32 ビット .pfm として保存します。</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>画像のトリミングに必要なメモリが足りません。</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>保存しました</translation>
    </message>
    <message>
        <source>Der Dateityp von &quot;%1&quot; ist unbekannt; die Datei wurde nicht gespeichert. Bitte eine Dateiendung wie .jpg, .tif oder .png angeben.</source>
        <translation>「%1」のファイル形式が不明なため、ファイルは保存されませんでした。.jpg、.tif、.png などの拡張子を指定してください。</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>ファイルは画像ではありません</translation>
    </message>
</context>
<context>
    <name>CPostProcessing</name>
    <message>
        <source>Filter %1 konnte nicht berechnet werden (%2).</source>
        <translation>フィルター %1 を計算できませんでした (%2)。</translation>
    </message>
    <message>
        <source>Die selektive Bearbeitung konnte nicht berechnet werden (%1).</source>
        <translation>部分補正を計算できませんでした (%1)。</translation>
    </message>
    <message>
        <source>Das Ergebnis konnte nicht berechnet werden und wurde nicht gespeichert.</source>
        <translation>結果を計算できなかったため、保存されませんでした。</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Der Dekoder ist beim Lesen der Datei abgestürzt.</source>
        <translation>ファイルの読み込み中にデコーダーがクラッシュしました。</translation>
    </message>
    <message>
        <source>Das Dekodieren dauerte zu lange und wurde beendet.</source>
        <translation>デコードに時間がかかりすぎたため終了しました。</translation>
    </message>
    <message>
        <source>Die Datei ist keine gewöhnliche Datei (sondern eine FIFO, ein Socket oder ein Gerät).</source>
        <translation>このファイルは通常のファイルではありません（FIFO、ソケット、またはデバイスです）。</translation>
    </message>
    <message>
        <source>Der Dekoder kam nicht mehr voran (angehalten oder blockiert) und wurde beendet.</source>
        <translation>デコーダーが進まなくなった（停止またはブロック）ため終了しました。</translation>
    </message>
    <message>
        <source>Das Dekodieren braucht mehr Arbeitsspeicher als erlaubt.</source>
        <translation>デコードには許可された以上のメモリが必要です。</translation>
    </message>
    <message>
        <source>Der Dekoder gab kein gültiges Bild zurück.</source>
        <translation>デコーダーは有効な画像を返しませんでした。</translation>
    </message>
    <message>
        <source>Der Dekoder konnte nicht gestartet werden.</source>
        <translation>デコーダーを起動できませんでした。</translation>
    </message>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>使用可能なメモリが不足しています。</translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation>致命的なエラー</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>使用可能なメモリが不足しています。</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>ファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>ホットピクセルを除去しています</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>暗部を最適化しています</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>ホワイトバランスを計算しています</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>ノイズ除去を計算しています</translation>
    </message>
    <message>
        <source>Ungültige Bildgröße</source>
        <translation>画像サイズが無効です</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>画像ファイルを再読み込みできませんでした</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>再読み込みした画像ファイルの解像度が一致しません</translation>
    </message>
    <message>
        <source>Die Datei ist nicht vorhanden oder nicht lesbar.</source>
        <translation>ファイルが存在しないか、読み取れません。</translation>
    </message>
    <message>
        <source>Die Datei ist leer.</source>
        <translation>ファイルが空です。</translation>
    </message>
    <message>
        <source>Die Datei ist abgeschnitten.</source>
        <translation>ファイルが途中で切れています。</translation>
    </message>
    <message>
        <source>Die Datei ist abgeschnitten oder beschädigt.</source>
        <translation>ファイルが途中で切れているか、破損しています。</translation>
    </message>
    <message>
        <source>Die Datei enthält zu viele Metadaten-Blöcke.</source>
        <translation>ファイルに含まれるメタデータのブロックが多すぎます。</translation>
    </message>
    <message>
        <source>Die Datei enthält zu viele Scans.</source>
        <translation>ファイルに含まれるスキャンが多すぎます。</translation>
    </message>
    <message>
        <source>Dieses Bildformat wird nicht unterstützt</source>
        <translation>この画像形式はサポートされていません</translation>
    </message>
    <message>
        <source>Die Datei ist kein Bild.</source>
        <translation>このファイルは画像ではありません。</translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt.</source>
        <translation>ファイルが破損しています。</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>tooltip Geometry</source>
        <translation>フィルターを画像内の形状に限定</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>フィルターと画像の合成方法</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>暗くする</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>オーラ</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>露出</translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation>青の割合</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>ブリーチバイパス</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>シアン</translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation>シアン-赤</translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation>シアンの割合</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>ディテール</translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation>自然な彩度</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>ダイナミック明るさ</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation>彩度低下</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>ノイズ除去</translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation>ノイズ除去（バンディング）</translation>
    </message>
    <message>
        <source>Entrauschen (Farbe)</source>
        <translation>ノイズ除去（カラー）</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation>ノイズ除去（メディアン）</translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation>カラーノイズ雲の除去</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD)</source>
        <translation>輝度ノイズ除去（HD）</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>カラーバランス</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>カラーの自然な彩度</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>カラーフィルター</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>色の鮮やかさ</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>カラーパレット</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>色温度</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation>色相・彩度・露出</translation>
    </message>
    <message>
        <source>Farbton hinzumischen</source>
        <translation>色相を混ぜる</translation>
    </message>
    <message>
        <source>Farbverlauf</source>
        <translation>カラーグラデーション</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>ガンマ補正</translation>
    </message>
    <message>
        <source>Gauss-Weichzeichnung</source>
        <translation>ガウスぼかし</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation>黄-青</translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation>黄の割合</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>スムージング</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>トーンカーブ</translation>
    </message>
    <message>
        <source>Gradationskurve (logarithm.)</source>
        <translation>トーンカーブ（対数）</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation>グレースケール変換</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation>緑の割合</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>明るさ・コントラスト・ガンマ</translation>
    </message>
    <message>
        <source>Helligkeitsverlauf</source>
        <translation>明るさグラデーション</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>スカイブルー</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Iter Tonemapping Brillanz</source>
        <translation>反復トーンマッピング（輝き）</translation>
    </message>
    <message>
        <source>Iter Tonemapping Kontrast</source>
        <translation>反復トーンマッピング（コントラスト）</translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation>エッジ強調</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>圧縮</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>ロイヤルブルー</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>粒子</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>粒子を追加</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>ハイライト/シャドウ調整</translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation>ハイライト/シャドウの着色</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>ハイライトをクリップ</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>ハイライト調整</translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation>ハイライトの着色</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>光の圧縮</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>ローカルコントラスト</translation>
    </message>
    <message>
        <source>Luminanz</source>
        <translation>輝度</translation>
    </message>
    <message>
        <source>Luminanz addieren</source>
        <translation>輝度を加算</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>マゼンタ</translation>
    </message>
    <message>
        <source>Magenta-Grün</source>
        <translation>マゼンタ-緑</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>マクロディテール</translation>
    </message>
    <message>
        <source>Maske - Details</source>
        <translation>マスク - ディテール</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Blau</source>
        <translation>マスク - 青の割合</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Grün</source>
        <translation>マスク - 緑の割合</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Rot</source>
        <translation>マスク - 赤の割合</translation>
    </message>
    <message>
        <source>Maske - Farbton</source>
        <translation>マスク - 色相</translation>
    </message>
    <message>
        <source>Maske - Gradation</source>
        <translation>マスク - 階調</translation>
    </message>
    <message>
        <source>Maske - Lichter</source>
        <translation>マスク - ハイライト</translation>
    </message>
    <message>
        <source>Maske - Luminanz</source>
        <translation>マスク - 輝度</translation>
    </message>
    <message>
        <source>Maske - MinMax</source>
        <translation>マスク - 最小/最大</translation>
    </message>
    <message>
        <source>Maske - Schatten</source>
        <translation>マスク - シャドウ</translation>
    </message>
    <message>
        <source>Maske - Sättigung</source>
        <translation>マスク - 彩度</translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation>マスクを表示</translation>
    </message>
    <message>
        <source>Maske entfernen</source>
        <translation>マスクを削除</translation>
    </message>
    <message>
        <source>Maske glätten</source>
        <translation>マスクを滑らかに</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation>マスクを反転</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>マスキング</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>マイクロディテール</translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation>かすみを除去</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>ネガ</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>Originalbild einblenden</source>
        <translation>元画像をブレンド</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>偏光フィルター</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Randfarbe</source>
        <translation>枠の色</translation>
    </message>
    <message>
        <source>Randlicht-Verteilung</source>
        <translation>周辺光の分布</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation>赤の割合</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>角の丸み</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>シャドウ</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>シャドウをクリップ</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>シャドウ調整</translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation>シャドウの着色</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>黒点</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>シャープネス</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>輝度シャープ（HD）</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>縦横比</translation>
    </message>
    <message>
        <source>Sepia Tönung</source>
        <translation>セピア調</translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation>ハイライトの復元</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>広がり</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>強さ</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>許容値</translation>
    </message>
    <message>
        <source>Tonemapping Color Constancy</source>
        <translation>トーンマッピング（色の恒常性）</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>周辺減光</translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation>紫の割合</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>ソフトディテール</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>ソフトコントラスト</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>柔らかさ</translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>白の補正</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>白点</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>自動黒点/白点</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>色収差の補正</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>加重黒点/白点</translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation>エッジ保持ぼかし</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>手動黒点/白点</translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation>手動ホワイトバランス</translation>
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
        <translation>画像シーケンスをスタック中</translation>
    </message>
    <message>
        <source>Druck wird vorbereitet</source>
        <translation>印刷を準備しています</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>画像の準備</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>RAW 現像</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>ゴースト除去</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>画像の読み込み</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>画像の位置合わせ</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>露出の最適化</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>画像の読み込み</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>画像の保存</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Webアニメーション</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>マスクを保存</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>深度マップを保存</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>露出ブラケットを書き出す</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>露出シリーズを作成</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>トーンマッピング</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>アンドゥデータを整理中</translation>
    </message>
    <message>
        <source>Verlauf aktualisieren</source>
        <translation>履歴を更新中</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>プロジェクトを保存</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>プロジェクトを読み込む</translation>
    </message>
    <message>
        <source>Neuberechnung</source>
        <translation>再計算</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>バッチ処理</translation>
    </message>
    <message>
        <source>Vorschau 1:1</source>
        <translation>プレビュー 1:1</translation>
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
    <name>Statistic</name>
    <message>
        <source>Statistik</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Programmstarts</source>
        <translation>プログラム起動回数</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>読み込みと保存</translation>
    </message>
    <message>
        <source>Einzelbilder eingeladen</source>
        <translation>読み込んだ単一画像</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>保存した結果画像</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>読み込んだ既存プロジェクト</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>作成した新規プロジェクト</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>読み込んだ最大の画像ファイル (メガピクセル)</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>外部プログラムに渡した画像ファイル</translation>
    </message>
    <message>
        <source>Vom Plugin importierte Bilddateien</source>
        <translation>プラグインから取り込んだ画像ファイル</translation>
    </message>
    <message>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation>保存した復元ポイント</translation>
    </message>
    <message>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation>読み込んだ復元ポイント</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>ドラッグ&amp;ドロップで読み込んだ単一画像</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>ドラッグ&amp;ドロップで読み込んだプロジェクト</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>ドラッグ&amp;ドロップで読み込んだフォルダー</translation>
    </message>
    <message>
        <source>Addons importiert</source>
        <translation>インポートしたアドオン</translation>
    </message>
    <message>
        <source>Addons entfernt</source>
        <translation>削除したアドオン</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>後処理とプリセット</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>最も時間のかかった計算 (秒)</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>作成したプリセット</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>削除したプリセット</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>名前を変更したプリセット</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>モジュールの使用状況</translation>
    </message>
    <message>
        <source>Bilddaten-Browser geöffnet</source>
        <translation>画像データブラウザーを開いた回数</translation>
    </message>
    <message>
        <source>Stapelverarbeitung geöffnet</source>
        <translation>バッチ処理を開いた回数</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>EXIF 情報を開いた回数</translation>
    </message>
    <message>
        <source>Histogramm geöffnet</source>
        <translation>ヒストグラムを開いた回数</translation>
    </message>
    <message>
        <source>Vergleichsfenster geöffnet</source>
        <translation>比較ウィンドウを開いた回数</translation>
    </message>
    <message>
        <source>RAW-Entwicklung geöffnet</source>
        <translation>RAW 現像を開いた回数</translation>
    </message>
    <message>
        <source>Kratzer &amp; Sensorfehlerkorrektur geöffnet</source>
        <translation>傷とセンサー欠陥の補正を開いた回数</translation>
    </message>
    <message>
        <source>lokale Anpassungen geöffnet</source>
        <translation>部分補正を開いた回数</translation>
    </message>
    <message>
        <source>Verlaufs-Browser geöffnet</source>
        <translation>履歴ブラウザーを開いた回数</translation>
    </message>
    <message>
        <source>Grenzpixelanzeige angesehen</source>
        <translation>限界ピクセル表示を見た回数</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>設定を開いた回数</translation>
    </message>
    <message>
        <source>Benchmark geöffnet</source>
        <translation>ベンチマークを開いた回数</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>ヘルプを開いた回数</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>ホームページを開いた回数</translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation>バージョン情報ウィンドウを表示した回数</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>ウィンドウをリセットした回数</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>追加機能</translation>
    </message>
    <message>
        <source>Eingangsbilddaten zugeschnitten</source>
        <translation>入力画像データをトリミングした回数</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>露出シリーズを左右反転した回数</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>露出シリーズを上下反転した回数</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>露出シリーズを左に回転した回数</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>露出シリーズを右に回転した回数</translation>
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
        <translation>クライアントバージョン</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>プロジェクトファイルを保存しました。このプロジェクトは次回の通常起動時に自動的に読み込まれます。</translation>
    </message>
    <message>
        <source>Speicherfehler</source>
        <translation>メモリエラー</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>重大なメモリエラーが発生しました</translation>
    </message>
    <message>
        <source>Schwerwiegender Fehler</source>
        <translation>重大なエラー</translation>
    </message>
</context>
<context>
    <name>TavBenchmarkWindow</name>
    <message>
        <source>Benchmark</source>
        <translation>ベンチマーク</translation>
    </message>
    <message>
        <source>Benchmark starten</source>
        <translation>ベンチマークを開始</translation>
    </message>
    <message>
        <source>Benchmark anhalten</source>
        <translation>ベンチマークを停止</translation>
    </message>
    <message>
        <source>Bilder pro Sekunde: %1</source>
        <translation>1 秒あたりのフレーム数: %1</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>TavInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation>情報</translation>
    </message>
</context>
<context>
    <name>TavMainWindow</name>
    <message>
        <source>Kein Bildbearbeiter eingestellt. Wählen Sie ein Programm unter %1.</source>
        <translation>画像エディターが設定されていません。%1 でプログラムを選択してください。</translation>
    </message>
    <message>
        <source>Wollen Sie das gestapelte Ergebnisbild einladen?</source>
        <translation>スタック結果画像を読み込みますか？</translation>
    </message>
    <message>
        <source>Gestapeltes Bild einladen</source>
        <translation>スタック画像を読み込む</translation>
    </message>
    <message>
        <source>gestapeltes Bild speichern</source>
        <translation>スタック画像を保存</translation>
    </message>
    <message>
        <source>LIGHTframes auswählen</source>
        <translation>ライトフレームを選択</translation>
    </message>
    <message>
        <source>FLATframes auswählen</source>
        <translation>フラットフレームを選択</translation>
    </message>
    <message>
        <source>DARKframes auswählen</source>
        <translation>ダークフレームを選択</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation>画像の処理に必要なメモリが不足しています</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation>スタック結果画像に必要なメモリが不足しています</translation>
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
        <translation>メモリが不足しています。</translation>
    </message>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation>画像データを反転しています</translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation>画像データを回転しています</translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>画像データをトリミングしています</translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation>選択した範囲が最小サイズを下回っています。範囲を調整します</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>露出ブラケット</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>HDR アルゴリズム</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Exif 情報</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>HDR ヒストグラム</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>エキスパートモード</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Torvale Quorvels Start</source>
        <translation>&lt;html&gt;&lt;body style="text-align:center"&gt;&lt;p&gt;&lt;img src="images/startup.png"/&gt;&lt;/p&gt;&lt;h2&gt;Torvale Quorvels 2 Wendrils&lt;/h2&gt;&lt;p&gt;ツールバーまたは「ファイル」メニューから、画像、露出ブラケット、またはプロジェクトを読み込んでください。&lt;/p&gt;&lt;p&gt;&lt;a href="CODE_HOMEPAGEURL"&gt;ホームページ&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>タイムラインウィンドウ</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>Torvale-Quorvels Projektdatei</source>
        <translation>Torvale Quorvels プロジェクトファイル</translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>自動保存されたプロジェクト</translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>自動保存されたプロジェクトが見つかりました。読み込みますか?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>スタートページ</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>プロジェクトを開く...</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>プロジェクトを保存</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>名前を付けてプロジェクトを保存...</translation>
    </message>
    <message>
        <source>torvale quorvels Einzelbild laden...</source>
        <translation>画像を 1 枚読み込む...</translation>
    </message>
    <message>
        <source>Bilddaten-Browser...</source>
        <translation>画像データブラウザー...</translation>
    </message>
    <message>
        <source>History anzeigen...</source>
        <translation>履歴を表示...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>結果画像を保存...</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>結果画像を印刷...</translation>
    </message>
    <message>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation>結果画像をクリップボードにコピー...</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>結果画像を外部アプリで開く</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>取り消しポイントを設定</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>取り消しポイントを復元</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>タイムライン</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>比較ウィンドウ</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Raw Adjust Window</source>
        <translation>RAW 調整ウィンドウ</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>トーンマッピング/後処理</translation>
    </message>
    <message>
        <source>RAW-Entwicklung torvale...</source>
        <translation>RAW 現像...</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>ウィンドウ配置をリセット</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>インターフェイス</translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation>バッチ処理...</translation>
    </message>
    <message>
        <source>Torvale Quorvels Homepage</source>
        <translation>Torvale Quorvels ホームページ</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>ベンチマーク</translation>
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Über Torvale Quorvels...</source>
        <translation>Torvale Quorvels について...</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>ショートカットキー...</translation>
    </message>
    <message>
        <source>Rawformat Window...</source>
        <translation>RAW 形式ウィンドウ...</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>情報ウィンドウ</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>ヒストグラム</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>インターフェイスの表示/非表示</translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation>アドオンをインポート</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>アドオンを削除</translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>アドオン情報</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>スタイルシート (自由設定)</translation>
    </message>
    <message>
        <source>StyleSheet %1</source>
        <translation>スタイルシート %1</translation>
    </message>
    <message>
        <source>Fontsize %1</source>
        <translation>フォントサイズ %1</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation>プロジェクト...</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>スタイル...</translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation>フォントサイズ...</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>アドオン</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>画像機能</translation>
    </message>
    <message>
        <source>Das aktuelle Projekt wurde verändert. Wollen Sie die Änderungen vor dem Beenden speichern?</source>
        <translation>現在のプロジェクトは変更されています。終了する前に変更を保存しますか?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>torvale quorvels Einzelbild laden</source>
        <translation>Torvale Quorvels - 画像を 1 枚読み込む</translation>
    </message>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>ファイルは画像ではありません</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>後処理を計算しています</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MyImage</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>結果画像を保存</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>プレビューモードです。送信用に再計算しますか?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>プレビューモードです。再計算しますか?</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>保存の準備をしています。</translation>
    </message>
    <message>
        <source>Bitte nur eine Datei einladen.</source>
        <translation>ファイルは 1 つだけ読み込んでください。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation>読み込みが拒否されました</translation>
    </message>
    <message>
        <source>Der Ladevorgang konnte nicht während des Batch ausgeführt werden.</source>
        <translation>バッチ処理中は読み込みできません。</translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation>計算中は新しい画像データを読み込めません。</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'quorvels'-Produktfamilie.</source>
        <translation>現在の画像を選択した「quorvels」製品ファミリーのアプリケーションに送ります。</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der 'quorvels'-Produktfamilie für die Übertragung.</source>
        <translation>送信先の「quorvels」製品ファミリーのアプリケーションを選択してください。</translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation>フィルタープラグインモードでは画像サイズを変更できません。</translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation>フィルタープラグインモードでは新しい画像データを読み込めません。</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation>フィルタープラグインモードではバッチ処理を開始できません。</translation>
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation>フィルタープラグインモードでは画像ブラウザーを使用できません。</translation>
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation>フィルタープラグインの画像データはスタンドアロンモードでは読み込めません。スタンドアロンモードを終了してください。</translation>
    </message>
    <message>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation>フィルタープラグインモードでは、画像データはフィルタープラグインにのみ送信できます。</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>64-Bit</source>
        <translation>64ビット</translation>
    </message>
    <message>
        <source>Interface zurücksetzen</source>
        <translation>インターフェースをリセット</translation>
    </message>
    <message>
        <source>Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>すべてのインターフェース設定を既定値に戻しますか？</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>保存先フォルダーを選択</translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation>作成ツール:</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>動画を保存</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>枠の色: アンビエント</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>枠の色: グレーカード</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>マスクを保存</translation>
    </message>
    <message>
        <source>Maske wird gespeichert</source>
        <translation>マスクを保存しています</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>深度マップを保存</translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>深度マップを保存しています</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>保存に必要なRAMが不足しています。</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>露出ブラケットを書き出す</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>露出ブラケットを書き出しています。</translation>
    </message>
    <message>
        <source>Eine Belichtungsreihe kann nur als TIF 8-Bit (*.tif) oder TIFF 16-Bit (*.tiff) exportiert werden.</source>
        <translation>露出ブラケットは TIF 8-Bit (*.tif) または TIFF 16-Bit (*.tiff) でのみ書き出せます。</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>露出シリーズを作成しています。</translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation>自動的に開く</translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation>作成した露出シリーズを外部エディタで開きますか？</translation>
    </message>
    <message>
        <source>Addons werden von dieser Programmversion nicht unterstützt.</source>
        <translation>このバージョンのプログラムはアドオンに対応していません。</translation>
    </message>
    <message>
        <source>App konnte nicht gestartet werden.</source>
        <translation>アプリケーションを起動できませんでした。</translation>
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
        <translation>マニュアル</translation>
    </message>
    <message>
        <source>Das Handbuch ist in dieser Installation nicht vorhanden.</source>
        <translation>このインストールにはマニュアルが含まれていません。</translation>
    </message>
    <message>
        <source>Das Handbuch konnte nicht geöffnet werden.</source>
        <translation>マニュアルを開けませんでした。</translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>ニュース</translation>
    </message>
    <message>
        <source>Installierte Version: %1</source>
        <translation>インストール済みバージョン: %1</translation>
    </message>
    <message>
        <source>Es liegen keine Versionsinformationen vor.</source>
        <translation>バージョン情報がありません。</translation>
    </message>
    <message>
        <source>Verfügbare Versionen:</source>
        <translation>利用可能なバージョン:</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>サンプルプロジェクトはエクスポートできません。</translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation>サンプルを読み込む</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>画像シーケンスプレーヤー</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>パノラマビューアー</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen</source>
        <translation>計算設定</translation>
    </message>
    <message>
        <source>Bestellen</source>
        <translation>注文</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen zurücksetzen</source>
        <translation>計算設定をリセット</translation>
    </message>
    <message>
        <source>Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>すべての計算設定を既定値に戻しますか？</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Undo-Punkt laden</source>
        <translation>アンドゥポイントを読み込む</translation>
    </message>
    <message>
        <source>Der Undo-Punkt kann nicht gelesen werden. Das aktuelle Bild bleibt unverändert.</source>
        <translation>アンドゥポイントを読み込めません。現在の画像はそのままです。</translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation>アンドゥ用の空き容量</translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>アンドゥポイント用の空き容量が少なくなっています。自動的に整理しますか?</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>プロジェクトは保存されていません。保存しますか？</translation>
    </message>
    <message>
        <source>Das Projekt konnte nicht gespeichert werden: Ein anderes Programmfenster speichert es gerade (Programm %1, Prozess %2, Rechner %3). Bitte speichern Sie es danach noch einmal.</source>
        <translation>プロジェクトを保存できませんでした。別のプログラムウィンドウが現在保存中です（プログラム %1、プロセス %2、コンピューター %3）。後でもう一度保存してください。</translation>
    </message>
    <message>
        <source>Das Projekt „%1“ wurde gespeichert, nachdem es in diesem Programmfenster geöffnet wurde, vermutlich von einem anderen Programmfenster. Soll es durch den Stand dieses Fensters ersetzt werden? Was dort gespeichert wurde, geht dann verloren.</source>
        <translation>プロジェクト「%1」は、このプログラムウィンドウで開かれた後に、おそらく別のプログラムウィンドウによって保存されました。このウィンドウの状態で置き換えますか？ そちらで保存された内容は失われます。</translation>
    </message>
    <message>
        <source>Das Projekt kann gerade nicht geöffnet werden: Ein anderes Programmfenster speichert es (Programm %1, Prozess %2, Rechner %3). Bitte öffnen Sie es danach noch einmal.</source>
        <translation>このプロジェクトは現在開けません。別のプログラムウィンドウが保存中です（プログラム %1、プロセス %2、コンピューター %3）。後でもう一度開いてください。</translation>
    </message>
    <message>
        <source>Laut seiner Sperrdatei wird das Projekt gerade auf dem Rechner %1 gespeichert (Programm %2, Prozess %3). Speichert jener Rechner es noch? Wenn nicht (etwa weil eine Speicherung dort abgebrochen wurde), übernimmt dieses Programmfenster die Sperre und speichert das Projekt.</source>
        <translation>ロックファイルによると、このプロジェクトは現在コンピューター %1 で保存中です（プログラム %2、プロセス %3）。そのコンピューターはまだ保存していますか？ そうでない場合（そこで保存が中断された場合など）、このプログラムウィンドウがロックを引き継ぎ、プロジェクトを保存します。</translation>
    </message>
    <message>
        <source>Das Projekt konnte nicht gespeichert werden: An Stelle der Sperrdatei „%1“ liegt ein Ordner mit Inhalt. Ein zuvor gespeichertes Projekt ist unverändert.</source>
        <translation>プロジェクトを保存できませんでした。ロックファイル「%1」の代わりに、中身のあるフォルダーがあります。以前に保存したプロジェクトは変更されていません。</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>カーブファイルを保存</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>カーブファイルを読み込む</translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation>カーブファイル</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>画像を読み込む</translation>
    </message>
    <message>
        <source>Bilder auswählen</source>
        <translation>画像を選択</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>サンプルプロジェクトは上書きできません。</translation>
    </message>
    <message>
        <source>Das Projekt konnte nicht gespeichert werden. Ohne Speichern beenden?</source>
        <translation>プロジェクトを保存できませんでした。保存せずに終了しますか？</translation>
    </message>
    <message>
        <source>Das Projekt wurde nicht gespeichert. Das Dokument bleibt geöffnet.</source>
        <translation>プロジェクトは保存されませんでした。ドキュメントは開いたままです。</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>ファイルエラー:</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>マイプロジェクト</translation>
    </message>
    <message>
        <source>Ohne Speichern beenden</source>
        <translation>保存せずに終了</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>プロジェクトを読み込む</translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation>プロジェクトを上書きできません</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>プロジェクトファイルに互換性がありません。</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>プロジェクトファイルが不完全です。</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>元に戻すポイントの復元</translation>
    </message>
    <message>
        <source>Nicht alle Undo-Punkte des Projekts konnten wiederhergestellt werden (zu wenig Speicherplatz?). Es werden nur die vollständig wiederhergestellten Undo-Punkte angezeigt.</source>
        <translation>プロジェクトのアンドゥポイントをすべて復元できませんでした（ディスクの空き容量不足？）。完全に復元されたアンドゥポイントのみ表示されます。</translation>
    </message>
    <message>
        <source>Nicht alle Undo-Punkte des Projekts konnten wiederhergestellt werden. Alle unversehrten Undo-Punkte werden angezeigt.</source>
        <translation>プロジェクトのアンドゥポイントをすべて復元できませんでした。損なわれていないアンドゥポイントはすべて表示されます。</translation>
    </message>
    <message>
        <source>Undo-Punkt %1 fehlt im Projekt.</source>
        <translation>アンドゥポイント %1 がプロジェクトにありません。</translation>
    </message>
    <message>
        <source>Die Datei „%1“ des Projekts kann nicht gelesen werden.</source>
        <translation>プロジェクトのファイル「%1」を読み込めません。</translation>
    </message>
    <message>
        <source>Undo-Punkt %1 ist ein Verweis (Link) und kein Ordner des Projekts.</source>
        <translation>アンドゥポイント %1 はリンクであり、プロジェクトのフォルダーではありません。</translation>
    </message>
    <message>
        <source>Undo-Punkt %1 ist unvollständig: Eine seiner Dateien fehlt.</source>
        <translation>アンドゥポイント %1 は不完全です：ファイルの一つがありません。</translation>
    </message>
    <message>
        <source>Undo-Punkt %1 enthält einen Verweis (Link), eine FIFO oder ein Gerät an Stelle einer Datei.</source>
        <translation>アンドゥポイント %1 にはファイルの代わりにリンク、FIFO、またはデバイスがあります。</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>を作成できませんでした</translation>
    </message>
    <message>
        <source>Das Projekt konnte nicht gespeichert werden. Ein zuvor gespeichertes Projekt ist unverändert.</source>
        <translation>プロジェクトを保存できませんでした。以前に保存したプロジェクトは変更されていません。</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>テクスチャデータベースを読み込む</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>テクスチャデータベースを保存</translation>
    </message>
    <message>
        <source>Textur erstellen</source>
        <translation>テクスチャを作成</translation>
    </message>
    <message>
        <source>Wie sollen die Kanten der Textur nahtlos aneinandergefügt werden?

Überblenden: die Nähte werden mit passenden Stellen des Bildes überdeckt.
Spiegeln: das Bild wird mit seinen Spiegelbildern zu einer Kachel gelegt.</source>
        <translation>テクスチャの端をどのように継ぎ目なくつなぎますか？

ブレンド: 継ぎ目を画像の合う部分で覆います。
ミラー: 画像とその鏡像を並べて1枚のタイルにします。</translation>
    </message>
    <message>
        <source>Überblenden</source>
        <translation>ブレンド</translation>
    </message>
    <message>
        <source>Spiegeln</source>
        <translation>ミラー</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht geladen werden:
%1</source>
        <translation>画像を読み込めませんでした:
%1</translation>
    </message>
    <message>
        <source>Die Textur konnte nicht gespeichert werden:
%1</source>
        <translation>テクスチャを保存できませんでした:
%1</translation>
    </message>
    <message>
        <source>Die Textur konnte nicht geladen werden:
%1</source>
        <translation>テクスチャを読み込めませんでした:
%1</translation>
    </message>
    <message>
        <source>Dieses Feld enthält keine eigene Textur.</source>
        <translation>この枠にはユーザーテクスチャがありません。</translation>
    </message>
    <message>
        <source>Die Textur ist beschädigt und kann nicht gespeichert werden:
%1</source>
        <translation>テクスチャが破損しているため保存できません:
%1</translation>
    </message>
    <message>
        <source>Textur als Bilddatei speichern</source>
        <translation>テクスチャを画像ファイルとして保存</translation>
    </message>
    <message>
        <source>Die Texturdatenbank konnte nicht gespeichert werden:
%1</source>
        <translation>テクスチャデータベースを保存できませんでした:
%1</translation>
    </message>
    <message>
        <source>Diese Texturen sind beschädigt und fehlen in der Texturdatenbank: %1</source>
        <translation>次のテクスチャは破損しているため、テクスチャデータベースに含まれていません: %1</translation>
    </message>
    <message>
        <source>Die Texturdatenbank konnte nicht geöffnet werden:
%1</source>
        <translation>テクスチャデータベースを開けませんでした:
%1</translation>
    </message>
    <message>
        <source>Die Datei ist keine Texturdatenbank:
%1</source>
        <translation>このファイルはテクスチャデータベースではありません:
%1</translation>
    </message>
    <message>
        <source>Die Texturdatenbank stammt aus einer neueren Programmversion:
%1</source>
        <translation>このテクスチャデータベースは新しいバージョンのプログラムで作成されています:
%1</translation>
    </message>
    <message>
        <source>Die Texturdatenbank ist beschädigt:
%1</source>
        <translation>テクスチャデータベースが破損しています:
%1</translation>
    </message>
    <message>
        <source>Die Texturdatenbank konnte nicht vollständig übernommen werden:
%1</source>
        <translation>テクスチャデータベースを完全には取り込めませんでした:
%1</translation>
    </message>
    <message>
        <source>Die Übergabedatei von %1 nennt keinen gültigen Ort für das Ergebnis: es wurde nicht zurückgegeben.</source>
        <translation>%1 の受け渡しファイルに結果の有効な保存先がありません。結果は返されませんでした。</translation>
    </message>
</context>
<context>
    <name>TavOptionsWindow</name>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>確認メッセージを常に表示</translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation>進行状況バー: 表示しない</translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>進行状況バー: 0.5 秒後に表示</translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>進行状況バー: 1 秒後に表示</translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation>進行状況バー: 常に表示</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation>自動処理</translation>
    </message>
    <message>
        <source>Beim Speichern CropWindow anzeigen</source>
        <translation>保存時に切り抜きウィンドウを表示</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>露出ブラケット</translation>
    </message>
    <message>
        <source>Belichtungsspielraum</source>
        <translation>露出ラチチュード</translation>
    </message>
    <message>
        <source>Berechnung</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Berechnungsmodus</source>
        <translation>計算モード</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>計算品質</translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation>画像エディター</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>画像エディター CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>画像エディター LR4</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>画像エディター ELE11</translation>
    </message>
    <message>
        <source>Bilddatenbrowser / Stapelverarbeitung</source>
        <translation>画像ブラウザー / バッチ処理</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>読み込み時に画像の準備を表示</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Dateiformate</source>
        <translation>ファイル形式</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>単一画像</translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation>結果画像</translation>
    </message>
    <message>
        <source>Externe Bildbearbeitung</source>
        <translation>外部画像編集</translation>
    </message>
    <message>
        <source>Fortschrittsanzeige</source>
        <translation>進行状況の表示</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>ガンマ</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>画像表示に HDR ガンマを使用</translation>
    </message>
    <message>
        <source>HDR-Gamma</source>
        <translation>HDR ガンマ</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>インターレース</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>圧縮</translation>
    </message>
    <message>
        <source>Kompressionsstufe der Projektdaten</source>
        <translation>プロジェクトデータの圧縮レベル</translation>
    </message>
    <message>
        <source>Körnungs-Engine auf Standardwerte zurücksetzen</source>
        <translation>粒状エンジンを既定値に戻す</translation>
    </message>
    <message>
        <source>Luminanzgewichte</source>
        <translation>輝度の重み</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>最適化 JPEG</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Programm wählen</source>
        <translation>プログラムを選択</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation>プログレッシブ JPEG で保存</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Schärfen Einstellungen automatisch zurücksetzen</source>
        <translation>シャープ設定を自動的にリセット</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation>確認メッセージ</translation>
    </message>
    <message>
        <source>Standardverzeichnisse</source>
        <translation>既定のフォルダー</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>ツールチップの有効/無効</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>元に戻す段階をプロジェクトに保存</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Undo-Stufen</source>
        <translation>元に戻す段階</translation>
    </message>
    <message>
        <source>Verteilung</source>
        <translation>分布</translation>
    </message>
    <message>
        <source>Verzeichnis wählen</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Verzeichnisse</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>automatisch die Datenextension hinzufügen</source>
        <translation>ファイル拡張子を自動的に追加</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>部分描画の前に自動で元に戻すポイントを作成</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>RAW 現像の前に自動で元に戻すポイントを作成</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>センサー欠陥補正の前に自動で元に戻すポイントを作成</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>無制限</translation>
    </message>
    <message>
        <source>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</source>
        <translation>画像ブラウザーを最後に使用したフォルダーで自動的に開始</translation>
    </message>
    <message>
        <source>flach</source>
        <translation>平坦</translation>
    </message>
    <message>
        <source>genau</source>
        <translation>精密</translation>
    </message>
    <message>
        <source>gewählter Bildbearbeiter</source>
        <translation>選択した画像エディター</translation>
    </message>
    <message>
        <source>gut</source>
        <translation>良</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>高</translation>
    </message>
    <message>
        <source>im Bilddatenbrowser / Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren</source>
        <translation>画像ブラウザー / バッチ処理で「サブフォルダーを含める」を有効にする</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>元に戻す最大段階数</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>最小空きディスク容量</translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation>非圧縮</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>低</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>nur CPU</source>
        <translation>CPU のみ</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>PNG 圧縮: 最大</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>PNG 圧縮: 標準</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>PNG 圧縮: 高速</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>steil</source>
        <translation>急</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Die Optionen konnten nicht gespeichert werden und wurden nicht übernommen:</source>
        <translation>オプションを保存できなかったため、適用されていません:</translation>
    </message>
</context>
<context>
    <name>TavPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>すべてのフィルター種類を表示</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>エッジフィルター</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>ジオメトリフィルター</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>露出フィルター</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>カラーフィルター</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>スムージングフィルター</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>アートフィルター</translation>
    </message>
    <message>
        <source>m_pFilterMaskAct</source>
        <translation>マスクフィルター</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>360度パノラマ用フィルターのみ</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>すべてのフィルター種類を非表示</translation>
    </message>
</context>
<context>
    <name>TavPostProcessingDockWidget</name>
    <message>
        <source>Finalisieren</source>
        <translation>仕上げ</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>画像の仕上げ設定：シャープネス、フィルム粒子、部分補正</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>エキスパート</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>各フィルターのすべてのパラメータを含むフィルタースタック</translation>
    </message>
    <message>
        <source>TavPostProcessingDockWidget torvale VERSION_PRAVISEL</source>
        <translation>&lt;b&gt;後処理&lt;/b&gt;&lt;br/&gt;ここで画像を仕上げます：シャープネス、フィルム粒子、部分補正。</translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>レイヤーモードを参照</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>画像に対するフィルターの不透明度（パーセント）</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>フィルターを適用する範囲を編集</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>範囲をコピー</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>範囲を貼り付け</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>範囲を削除</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>テクスチャを選択</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>パラメータはありません</translation>
    </message>
    <message>
        <source>Blendmode Normal</source>
        <translation>通常</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>比較（明）</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>比較（暗）</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>乗算</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>2倍の強さ</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>3乗</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>ユークリッド</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>クロスフェード</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>差の絶対値</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>否定</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>除外</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>逆加算</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>スクリーン</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>ソフトライト</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>ハードライト</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>リニアライト</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>ビビッドライト</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>ピンライト</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>覆い焼きカラー</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>焼き込みカラー</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>覆い焼き（リニア）</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>焼き込み（リニア）</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>反射</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>光彩</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>色を拡張</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>色を圧縮</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>ハードミックス</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>二乗除算</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>フェニックス</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>除算</translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation>シャドウ優先</translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>中間調優先</translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation>ハイライト優先</translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation>グレー優先</translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation>カラー優先</translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation>レッドチャンネル</translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation>グリーンチャンネル</translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation>ブルーチャンネル</translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation>レッドチャンネルなし</translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation>グリーンチャンネルなし</translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation>ブルーチャンネルなし</translation>
    </message>
    <message>
        <source>nicht verfügbar</source>
        <translation>利用不可</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>通常</translation>
    </message>
    <message>
        <source>Layer Effekt: </source>
        <translation>レイヤー効果: </translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>選択したフィルター</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>現在のスタックのフィルター（適用順）</translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation>選択したすべてのフィルターを有効にする</translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>選択したフィルターまでをすべて有効にする</translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation>選択したフィルターのみ有効にする</translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>選択したすべてのフィルターを無効にする</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360度パノラマモード</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>左右の端が継ぎ目なくつながるようにフィルターを計算</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>半径表示オン/オフ</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>トーンマッピング</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>カタログのトーンマッピングフィルター</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>後処理フィルター</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>カタログのその他のフィルター（種類で絞り込み）</translation>
    </message>
    <message>
        <source>alle aktivieren</source>
        <translation>すべて表示</translation>
    </message>
    <message>
        <source>Masken Filter</source>
        <translation>マスクフィルター</translation>
    </message>
    <message>
        <source>Kantenfilter</source>
        <translation>エッジフィルター</translation>
    </message>
    <message>
        <source>Geometriefilter</source>
        <translation>ジオメトリフィルター</translation>
    </message>
    <message>
        <source>Belichtungsfilter</source>
        <translation>露出フィルター</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>カラーフィルター</translation>
    </message>
    <message>
        <source>Glättungsfilter</source>
        <translation>スムージングフィルター</translation>
    </message>
    <message>
        <source>künstlerische Filter</source>
        <translation>アートフィルター</translation>
    </message>
    <message>
        <source>alle deaktivieren</source>
        <translation>すべて非表示</translation>
    </message>
    <message>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation>名前でフィルターを検索</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>エキスパートモード</translation>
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
        <translation>フィルム粒子</translation>
    </message>
    <message>
        <source>tooltip Natural Grain Engine</source>
        <translation>完成した画像にフィルム粒子を加えます</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Random</source>
        <translation>粒子の新しいランダムパターン</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Reset</source>
        <translation>自然な粒子をリセット</translation>
    </message>
    <message>
        <source>Natürliches Filmkorn</source>
        <translation>自然なフィルム粒子</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain</source>
        <translation>自然な粒子のオン/オフ</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Formbutton</source>
        <translation>粒子の形状</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Iso Slider</source>
        <translation>ISO値による粒子の強さ</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Size Slider</source>
        <translation>粒子の大きさ</translation>
    </message>
    <message>
        <source>Wirkungsbereich</source>
        <translation>適用範囲</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton vollständig</source>
        <translation>画像全体に粒子</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter</source>
        <translation>ハイライトのみに粒子</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton schatten</source>
        <translation>シャドウのみに粒子</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter+schatten</source>
        <translation>ハイライトとシャドウに粒子</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain Reset</source>
        <translation>フラクタル粒子をリセット</translation>
    </message>
    <message>
        <source>Fraktales Filmkorn</source>
        <translation>フラクタル粒子</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain</source>
        <translation>フラクタル粒子のオン/オフ</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iso Slider</source>
        <translation>ISO値によるフラクタル粒子の強さ</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iteration Slider</source>
        <translation>フラクタル粒子の細かさ</translation>
    </message>
    <message>
        <source>Bildschärfe</source>
        <translation>シャープネス</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat1</source>
        <translation>すべてのシャープ設定</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat2</source>
        <translation>一般的なシャープネス</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat3</source>
        <translation>かすみと霧の除去</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat4</source>
        <translation>手ぶれの軽減</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat5</source>
        <translation>ポートレートのシャープ</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat6</source>
        <translation>風景のシャープ</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat7</source>
        <translation>アート作品のシャープ</translation>
    </message>
    <message>
        <source>Tooltip Sharpen Preset Combobox</source>
        <translation>シャープ設定を選択</translation>
    </message>
    <message>
        <source>Automatisch einstellen</source>
        <translation>自動設定</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat1 Auto</source>
        <translation>写真に合わせてシャープを設定</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat2 Auto</source>
        <translation>写真に合わせて補正を設定</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat3 Auto</source>
        <translation>写真に合わせてポートレートのシャープを設定</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat Reset</source>
        <translation>元の画像に戻す</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Methode</source>
        <translation>方式</translation>
    </message>
    <message>
        <source>Tooltip SharpenTyp1 Allgemein</source>
        <translation>一般的なシャープネス</translation>
    </message>
    <message>
        <source>Tooltip SharpenTyp2 DeBlur</source>
        <translation>手ぶれの軽減</translation>
    </message>
    <message>
        <source>Tooltip SharpenTyp3 Portrait</source>
        <translation>ポートレートの最適化</translation>
    </message>
    <message>
        <source>Schärfen-Farbraum</source>
        <translation>シャープの色空間</translation>
    </message>
    <message>
        <source>Tooltip SchärfenFarbraum Label</source>
        <translation>シャープに使う明るさを決める色</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB Mittelwert</source>
        <translation>色の平均</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB Auge</source>
        <translation>目が感じる明るさ</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB weiss</source>
        <translation>すべての色を均等に</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB rot</source>
        <translation>赤を重視</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB orange</source>
        <translation>オレンジを重視</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB gelb</source>
        <translation>黄を重視</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB grun</source>
        <translation>緑を重視</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB cyan</source>
        <translation>シアンを重視</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB blau</source>
        <translation>青を重視</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB violett</source>
        <translation>紫を重視</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat1 Reset</source>
        <translation>一般的なシャープをリセット</translation>
    </message>
    <message>
        <source>Allgemeine Bildschärfe</source>
        <translation>一般的なシャープネス</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Tooltip SharpenCatTypLum</source>
        <translation>明るさのみシャープ</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Tooltip SharpenCatTypRGB</source>
        <translation>各色を個別にシャープ</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>シャープ</translation>
    </message>
    <message>
        <source>Tooltip Cat1 Schärfe Slider</source>
        <translation>シャープの強さ</translation>
    </message>
    <message>
        <source>Tooltip Cat1 Qualität Slider</source>
        <translation>シャープの品質</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>ノイズ除去</translation>
    </message>
    <message>
        <source>Tooltip Cat1 DeNoise Slider</source>
        <translation>シャープ時のノイズを抑える</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat2 Reset</source>
        <translation>手ぶれ補正をリセット</translation>
    </message>
    <message>
        <source>Verwacklung reduzieren</source>
        <translation>手ぶれの軽減</translation>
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
        <translation>小さな手ぶれ、高速</translation>
    </message>
    <message>
        <source>Tooltip Sharpen PrimeMode 2 Button</source>
        <translation>中程度の手ぶれ</translation>
    </message>
    <message>
        <source>Tooltip Sharpen PrimeMode 3 Button</source>
        <translation>大きな手ぶれ、低速</translation>
    </message>
    <message>
        <source>Korrektur</source>
        <translation>補正</translation>
    </message>
    <message>
        <source>Tooltip Cat2 Schärfe Slider</source>
        <translation>手ぶれ補正の強さ</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Tooltip Cat2 Radius Slider</source>
        <translation>手ぶれの大きさ</translation>
    </message>
    <message>
        <source>Tooltip Cat2 Quality Slider</source>
        <translation>補正の品質</translation>
    </message>
    <message>
        <source>Feinheit</source>
        <translation>細かさ</translation>
    </message>
    <message>
        <source>Tooltip Cat2 Feinheit Slider</source>
        <translation>補正の細かさ</translation>
    </message>
    <message>
        <source>Tooltip Cat2 DeNoise Slider</source>
        <translation>補正時のノイズを抑える</translation>
    </message>
    <message>
        <source>Tooltip HD Farbschutz Button</source>
        <translation>補正時に色を保護</translation>
    </message>
    <message>
        <source>Tooltip SharpenCat3 Reset</source>
        <translation>ポートレートのシャープをリセット</translation>
    </message>
    <message>
        <source>Porträt optimieren</source>
        <translation>ポートレートの最適化</translation>
    </message>
    <message>
        <source>Tooltip Cat3 Schärfe Slider</source>
        <translation>ポートレートのシャープの強さ</translation>
    </message>
    <message>
        <source>Tooltip Cat3 Feinheit Slider</source>
        <translation>ポートレートのシャープの細かさ</translation>
    </message>
    <message>
        <source>Tooltip Cat3 DeNoise Slider</source>
        <translation>肌をなめらかにしノイズを抑える</translation>
    </message>
    <message>
        <source>Tooltip SharpenGeneral Reset</source>
        <translation>写真設定をリセット</translation>
    </message>
    <message>
        <source>Fotografische Einstellungen</source>
        <translation>写真設定</translation>
    </message>
    <message>
        <source>Dunst entfernen</source>
        <translation>かすみ除去</translation>
    </message>
    <message>
        <source>Tooltip Sharpen Dunst Slider</source>
        <translation>画像からかすみと霧を除去</translation>
    </message>
    <message>
        <source>Brillance</source>
        <translation>鮮やかさ</translation>
    </message>
    <message>
        <source>Tooltip Sharpen Brillance Slider</source>
        <translation>鮮やかさと奥行きを高める</translation>
    </message>
    <message>
        <source>Tooltip Sharpen Brightness Slider</source>
        <translation>画像を明るく/暗くする</translation>
    </message>
    <message>
        <source>Tooltip Sharpen Color Slider</source>
        <translation>画像の彩度</translation>
    </message>
    <message>
        <source>Struktur</source>
        <translation>ストラクチャ</translation>
    </message>
    <message>
        <source>Tooltip Sharpen Struktur Slider</source>
        <translation>細かな構造を強調/平滑化</translation>
    </message>
    <message>
        <source>ShPr: Benutzer</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>ShPr: Originalbild-Deblur</source>
        <translation>元の画像</translation>
    </message>
    <message>
        <source>ShPr: Originalbild-Allg</source>
        <translation>元の画像</translation>
    </message>
    <message>
        <source>ShPr: Originalbild-Portrait</source>
        <translation>元の画像</translation>
    </message>
    <message>
        <source>ShPr: Schärfe leicht verbessern</source>
        <translation>シャープを少し改善</translation>
    </message>
    <message>
        <source>ShPr: Schärfe verbessern</source>
        <translation>シャープを改善</translation>
    </message>
    <message>
        <source>ShPr: Schärfe stark verbessern</source>
        <translation>シャープを大きく改善</translation>
    </message>
    <message>
        <source>ShPr: Schärfe sehr stark verbessern</source>
        <translation>シャープを非常に大きく改善</translation>
    </message>
    <message>
        <source>ShPr: farbstarkes Bild schärfen</source>
        <translation>色鮮やかな画像をシャープ</translation>
    </message>
    <message>
        <source>ShPr: leichten Dunst entfernen</source>
        <translation>軽いかすみを除去</translation>
    </message>
    <message>
        <source>ShPr: deutlichen Dunst entfernen</source>
        <translation>はっきりしたかすみを除去</translation>
    </message>
    <message>
        <source>ShPr: starken Dunst entfernen</source>
        <translation>強いかすみを除去</translation>
    </message>
    <message>
        <source>ShPr: intensiven Dunst entfernen</source>
        <translation>非常に強いかすみを除去</translation>
    </message>
    <message>
        <source>ShPr: geringe Verwacklung korrigieren</source>
        <translation>わずかな手ぶれを補正</translation>
    </message>
    <message>
        <source>ShPr: feine Verwacklung korrigieren</source>
        <translation>細かな手ぶれを補正</translation>
    </message>
    <message>
        <source>ShPr: deutliche Verwacklung korrigieren</source>
        <translation>はっきりした手ぶれを補正</translation>
    </message>
    <message>
        <source>ShPr: starke Verwacklung korrigieren</source>
        <translation>強い手ぶれを補正</translation>
    </message>
    <message>
        <source>ShPr: intensive Verwacklung korrigieren</source>
        <translation>非常に強い手ぶれを補正</translation>
    </message>
    <message>
        <source>ShPr: maximale Verwacklung korrigieren</source>
        <translation>最大の手ぶれを補正</translation>
    </message>
    <message>
        <source>ShPr: Porträt - geringe Schärfe</source>
        <translation>ポートレート - 弱いシャープ</translation>
    </message>
    <message>
        <source>ShPr: Porträt - feine Schärfe</source>
        <translation>ポートレート - 細かなシャープ</translation>
    </message>
    <message>
        <source>ShPr: Porträt - deutliche Schärfe</source>
        <translation>ポートレート - はっきりしたシャープ</translation>
    </message>
    <message>
        <source>ShPr: Porträt - hohe Schärfe</source>
        <translation>ポートレート - 強いシャープ</translation>
    </message>
    <message>
        <source>ShPr: Porträt - Soft-Look</source>
        <translation>ポートレート - ソフト</translation>
    </message>
    <message>
        <source>ShPr: Porträt - Schwarz-Weiß</source>
        <translation>ポートレート - 白黒</translation>
    </message>
    <message>
        <source>Korrektur nicht notwendig</source>
        <translation>補正は不要です</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ihr eingeladenes Foto macht einen scharfen Eindruck. Von einer Unschärfekorrektur wird abgeraten, um den Eindruck der Überschärfung zu vermeiden.</source>
        <translation>写真はすでにシャープに見えます。シャープのかけすぎを避けるため、ぼけ補正はおすすめしません。</translation>
    </message>
    <message>
        <source>Das Foto macht bereits einen brillanten Eindruck. Von einer Dunst &amp; Nebelkorrektur wird abgeraten.</source>
        <translation>写真はすでに鮮やかに見えます。かすみと霧の補正はおすすめしません。</translation>
    </message>
    <message>
        <source>HD Farbschutz: aktiv</source>
        <translation>HD色保護: オン</translation>
    </message>
    <message>
        <source>HD Farbschutz: nicht aktiv</source>
        <translation>HD色保護: オフ</translation>
    </message>
    <message>
        <source>Prime Plus aktivieren</source>
        <translation>Prime Plus を有効にする</translation>
    </message>
    <message>
        <source>Wollen Sie den Prime Plus Modus aktivieren?</source>
        <translation>Prime Plus モードを有効にしますか?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>グレースケール変換</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>カラーフィルターをリセット</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>カラーフィルターなし（白）</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>レッドフィルター</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>オレンジフィルター</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>イエローフィルター</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>グリーンフィルター</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>シアンフィルター</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>ブルーフィルター</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>バイオレットフィルター</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>色相</translation>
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
        <translation>白黒変換用フィルターの色相</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>弱</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>強</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>白黒変換用カラーフィルターの強さ</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>作成者:</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation>ディテール保護</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>薄暮</translation>
    </message>
    <message>
        <source>Farbtonungen</source>
        <translation>カラートーニング</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation>フィルムタイプ</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>JPG品質</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>粒状性</translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation>光の効果</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>夜</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>昼光</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>タイトル:</translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation>カラートーニングを解除</translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation>トーニング1: セピアと青</translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation>トーニング2: 青と金</translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation>トーニング3: 緑と紫</translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation>トーニング4: シアンと赤</translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation>トーニング5: ライムとバイオレット</translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation>トーニング6: バイオレットとライム</translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation>トーニング7: 黄と青</translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation>トーニング8: 赤とシアン</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>すべてのフィルムタイプを並べて比較</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>画像に適用するフィルムタイプを選択</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>フィルターの後にフィルムタイプを適用</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>フィルターの前にフィルムタイプを適用</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>フィルムタイプなし</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Autor</source>
        <translation>Webアニメーションの作成者</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Title</source>
        <translation>Webアニメーションのタイトル</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Webアニメーションを保存</translation>
    </message>
    <message>
        <source>Web-Animationen</source>
        <translation>Webアニメーション</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>低</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>高</translation>
    </message>
    <message>
        <source>tooltip ColorTones Angle Slider</source>
        <translation>トーニングの色相</translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>トーニングの不透明度</translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>トーニング色の彩度</translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>画像の2色トーニング</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>フィルム粒子の量</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>フィルムタイプの強さ</translation>
    </message>
    <message>
        <source>tooltip Jpg-Qualität</source>
        <translation>アニメーションフレームのJPG品質</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>薄暮の光でトーンマッピング</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>夜の光でトーンマッピング</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>昼光でトーンマッピング</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>トーンマッピングの光の効果</translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>トーンマッピング時にエッジの細部を保護</translation>
    </message>
    <message>
        <source>tooltip Web-Animation speichern</source>
        <translation>アニメーションをWebページとして保存</translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation>Web用アニメーション</translation>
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
        <translation>すべての傾向を消去しますか?</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>すべてオフ</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>すべてオン</translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation>コンクリート/雲</translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation>花</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>スムージング</translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation>紅葉</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation>空/雲</translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation>木/石</translation>
    </message>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation>補正ウィンドウを開く</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>傷/センサーのゴミ</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>Lokale Anpassungen öffnen</source>
        <translation>部分補正を開く</translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation>ルーペ</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>中間調</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>最適化アシスタント</translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation>最適化タイプ: ハイキー</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation>最適化タイプ: ローキー</translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation>最適化タイプ: 鮮やか</translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation>最適化タイプ: 繊細</translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>最適化タイプ: 落ち着いた色</translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation>最適化タイプ: 強め</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation>最適化タイプ: 自然</translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation>最適化タイプ: ソフト</translation>
    </message>
    <message>
        <source>RadarWindow Button</source>
        <translation>比較表示</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>砂</translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation>砂/石</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>シャドウ</translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation>雪/雲</translation>
    </message>
    <message>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation>すべての傾向を消去しますか?</translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation>構造アシスタント</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>最適化タイプを選択</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>すべての傾向を消去</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>各最適化タイプで画像を表示</translation>
    </message>
    <message>
        <source>Tooltip RadarWindow Button</source>
        <translation>後処理前と後の画像で比較ウィンドウを開く</translation>
    </message>
    <message>
        <source>Vergleichsansicht</source>
        <translation>比較表示</translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation>水/空</translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation>雲/しぶき</translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation>雲/霧</translation>
    </message>
    <message>
        <source>andere</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation>青空</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>暗い</translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation>低いシャープネス</translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation>弱い色</translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation>緑の葉</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>明るい</translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation>高いシャープネス</translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation>鮮やかな色</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>lokale Anpassungen</source>
        <translation>部分補正</translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation>中程度のシャープネス</translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation>普通の色</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>最適なダイナミクス</translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation>最適なノイズ除去</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>最適な明瞭度</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>最適なシャープネス</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>最適なトーン</translation>
    </message>
    <message>
        <source>organisch</source>
        <translation>有機物</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>弱く</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>強く</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>最適なノイズ除去のオン/オフ</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>ノイズ除去を提案値からずらす</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>最適な色ダイナミクスのオン/オフ</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>色ダイナミクスを提案値からずらす</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>最適なトーンのオン/オフ</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>トーンを提案値からずらす</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>最適な明瞭度のオン/オフ</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>明瞭度を提案値からずらす</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>傷とセンサーのゴミを除去するウィンドウを開く</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>近くの領域からコピーして傷とセンサーのゴミを除去</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>画像の自動最適化</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>すべての最適化をオン</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>すべての最適化をオフ</translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>最適化の不透明度</translation>
    </message>
    <message>
        <source>tooltip Radar groupBox</source>
        <translation>ルーペ: マウス位置の周りの後処理前後の画像を等倍で表示。クリックで表示を切り替え。</translation>
    </message>
    <message>
        <source>Lupe fixieren: %1</source>
        <translation>ルーペを固定: %1</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>最適なシャープネスのオン/オフ</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>シャープネスを提案値からずらす</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter</source>
        <translation>画像の一部に補正を描く</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter an/aus</source>
        <translation>部分補正のオン/オフ</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Öffnen</source>
        <translation>部分補正ウィンドウを開く</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>傷とゴミの補正のオン/オフ</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>検出された構造のスムージング</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>この構造クラスの影響の強さ</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>シーンタイプ: 旧市街</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>シーンタイプ: 花</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>シーンタイプ: 彩度</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>4つのクラスすべてを100%に</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>シーンタイプ: 輝度</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>シーンタイプ: 風景</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>シーンタイプ: 雪山</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>シーンタイプ: シャープネス</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>シーンタイプ: ビーチ</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>シーンタイプ: 森</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>シーンタイプ: 砂漠</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>4つのクラスすべてを0%に</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>シーンタイプなし</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>検出された構造を画像に表示</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>シーンタイプで画像を分類し構造を重み付け</translation>
    </message>
</context>
<context>
    <name>TavProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>進行状況</translation>
    </message>
</context>
<context>
    <name>TavProgressWindow</name>
    <message>
        <source>Fortfahren</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>エラーが発生しました。ログを確認するか、続行してください</translation>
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
        <translation>統計</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>TavTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>追加</translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>比較ウィンドウ</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>縦の区切り線: 左が処理前、右が処理後</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>横の区切り線</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>右上から左下への斜めの区切り線</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>左上から右下への斜めの区切り線</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>2つの画像を入れ替える</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>輝度表示 オン/オフ</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>輝度マーク: しきい値付近、しきい値の間、またはその外側</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>輝度の下限と上限のしきい値。ハンドルをダブルクリックするとリセット</translation>
    </message>
</context>
<context>
    <name>TavImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>プレビューモード オン/オフ</translation>
    </message>
    <message>
        <source>Tooltip DisplayQuality</source>
        <translation>表示品質: プレビューのスムーズな拡大縮小 オン/オフ</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation>クリップされたピクセルを表示</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>実際のサイズ</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>小さく</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>大きく</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>追加機能の表示/非表示</translation>
    </message>
    <message>
        <source>Belichtungsreihe zuschneiden</source>
        <translation>露出シリーズをトリミング</translation>
    </message>
    <message>
        <source>horizontal spiegeln COLOR SILVER</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>vertikal spiegeln COLOR SILVER</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>90 Grad nach links drehen COLOR SILVER</source>
        <translation>左に90度回転</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen COLOR SILVER</source>
        <translation>右に90度回転</translation>
    </message>
    <message>
        <source>SPEICHERN</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>ピクセル</translation>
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
        <translation>位置</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>プレビュー画像を作成中</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>ギャラリーを作成中</translation>
    </message>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation>しばらくお待ちください</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>ESCでキャンセル</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>残りの計算時間</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>有効にする</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>無効にする</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>選択したすべてのフィルターを有効にする</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>このフィルターまでをすべて有効にする</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>このフィルターのみ有効にする</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>選択したすべてのフィルターを無効にする</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>リセット</translation>
    </message>
</context>
<context>
    <name>TavPresetsDockWidget</name>
    <message>
        <source>Preset Title</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>ナチュラル</translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>シュール</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>風景</translation>
    </message>
    <message>
        <source>Architektur</source>
        <translation>建築</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>ポートレート</translation>
    </message>
    <message>
        <source>Künstlerisch</source>
        <translation>アート</translation>
    </message>
    <message>
        <source>Tooltip PP Preset Suchfilter</source>
        <translation>名前またはタグでプリセットを検索</translation>
    </message>
    <message>
        <source>Tooltip PP Preset SearchTag Combobox</source>
        <translation>検索タグを選択</translation>
    </message>
    <message>
        <source>SearchTag Benutzer</source>
        <translation>自由検索</translation>
    </message>
    <message>
        <source>SearchTag leer</source>
        <translation>すべてのタグ</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>クリックしてこのプリセットを適用</translation>
    </message>
    <message>
        <source>TavPresetsDockWidget torvale</source>
        <translation>プリセット: タイルを選ぶとそのフィルターが画像に適用されます。検索欄やタグで絞り込めます。</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>重大なエラー</translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation>後処理プリセットが見つかりません。再インストールしてください...</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Leere Auswahl</source>
        <translation>選択なし</translation>
    </message>
    <message>
        <source>Aktuell sind keine Voreinstellungen ausgewählt</source>
        <translation>現在選択されているプリセットはありません</translation>
    </message>
    <message>
        <source>Viele Bilder zur Berechnung</source>
        <translation>計算する画像が多数あります</translation>
    </message>
    <message>
        <source>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</source>
        <translation>ブラウザーで有効なプリセットが非常に多くあります。本当にすべて計算しますか?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Soll die Berechnung der Vorschaubilder wirklich abgebrochen werden?</source>
        <translation>プレビューの計算を本当にキャンセルしますか?</translation>
    </message>
    <message>
        <source>Die Datei "%1" konnte nicht geschrieben, umbenannt oder gelöscht werden.</source>
        <translation>ファイル "%1" の書き込み、名前変更、または削除ができませんでした。</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>プリセットをコピー</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>プリセットを削除</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>設定を保存</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>プリセットをインポート</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>プリセットをエクスポート</translation>
    </message>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>プリセットを結合</translation>
    </message>
    <message>
        <source>Variantenbrowser</source>
        <translation>バリエーションブラウザー</translation>
    </message>
    <message>
        <source>HTML-Galerie erstellen</source>
        <translation>HTML ギャラリーを作成</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>インポートしたプリセット:</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>既に存在するプリセット:</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>互換性のないプリセット:</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>不正なプリセット:</translation>
    </message>
    <message>
        <source>Zu Addons gehörende Presets:</source>
        <translation>アドオンに属するプリセット:</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>プリセットのインポート</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>マイプリセット</translation>
    </message>
    <message>
        <source>created with</source>
        <translation>作成ツール:</translation>
    </message>
    <message>
        <source>Berechnung abbrechen?</source>
        <translation>計算をキャンセルしますか?</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>ギャラリー</translation>
    </message>
    <message>
        <source>Es ist kein Bild geladen.</source>
        <translation>画像が読み込まれていません。</translation>
    </message>
    <message>
        <source>Vorschaumodus?</source>
        <translation>プレビューモード?</translation>
    </message>
    <message>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation>プレビューサイズでギャラリーを作成しますか?</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>保存先フォルダーを選択</translation>
    </message>
    <message>
        <source>Originalbild</source>
        <translation>元画像</translation>
    </message>
    <message>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation>ギャラリーの計算を本当にキャンセルしますか?</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>カメラ</translation>
    </message>
</context>
<context>
    <name>TavPresetGroupBox</name>
    <message>
        <source>Duplizieren</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>設定を保存</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation>プリセットをリセット</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung "%1" wirklich zurückgesetzt werden?</source>
        <translation>プリセット "%1" を本当にリセットしますか?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>プリセットをコピー</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>名前を入力してください:</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>プリセット名を変更</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>新しい名前を入力してください:</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>プリセットを削除</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung "%1" wirklich gelöscht werden?</source>
        <translation>プリセット "%1" を本当に削除しますか?</translation>
    </message>
    <message>
        <source>Die Datei "%1" konnte nicht geschrieben werden.</source>
        <translation>ファイル "%1" を書き込めませんでした。</translation>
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
        <translation>バリエーションブラウザー</translation>
    </message>
    <message>
        <source>Varianten-Browser</source>
        <translation>バリエーションブラウザー</translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation>ブラウザーを閉じる</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>選択せずにブラウザーを閉じます</translation>
    </message>
</context>
<context>
    <name>TavPresetCombineWindow</name>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>プリセットを結合</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>プリセット A</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>現在の画像に適用したプリセット A</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>プリセット B</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>現在の画像に適用したプリセット B</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>結合結果: A のフィルターの後に B のフィルター</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>加算</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>結合</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>プリセットを結合</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>結合をキャンセル</translation>
    </message>
    <message>
        <source>TavPresetCombineWindow Addition</source>
        <translation>プリセット A と B を選択します。新しいプリセットは A のフィルターの後に B のフィルターを適用します。「結合」で確定して名前を付けると、ユーザープリセットとして保存されます。</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>名前を入力してください:</translation>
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
        <translation>分割表示：左にオリジナル、右に結果</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>分割表示：左に結果、右にオリジナル</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>並べて表示：左にオリジナル、右に結果</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>並べて表示：左に結果、右にオリジナル</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>画像全体の概観を表示</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>マウス位置の拡大鏡</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>マウスを中心に拡大鏡を表示</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>マウスの横に拡大鏡を表示</translation>
    </message>
</context>
<context>
    <name>CSuRe_InfoAera</name>
    <message>
        <source>Compare Window Processed Image FAMILY_TORVALE</source>
        <translation>処理後の画像</translation>
    </message>
    <message>
        <source>Compare Window Original Image FAMILY_TORVALE</source>
        <translation>元の画像</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Compare Window Accept</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Compare Window Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept</source>
        <translation>比較表示を閉じる</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard</source>
        <translation>比較表示を閉じて破棄</translation>
    </message>
</context>
<context>
    <name>TavTimelineDockWidget</name>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>この取り消しポイントを読み込む</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>この取り消しポイントを削除する</translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation>件の取り消し項目</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>件の取り消し項目</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>取り消しポイントの削除</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>この取り消しポイントを本当に削除しますか？</translation>
    </message>
    <message>
        <source>Der Undo-Punkt konnte nicht gelöscht werden. Die Timeline bleibt unverändert.</source>
        <translation>取り消しポイントを削除できませんでした。タイムラインは変更されません。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Undo-Punkt laden</source>
        <translation>取り消しポイントの読み込み</translation>
    </message>
    <message>
        <source>Die letzte Änderung ist in keinem Undo-Punkt gesichert. Soll sie vor dem Laden als Undo-Punkt gesichert werden?</source>
        <translation>最後の変更はどの取り消しポイントにも保存されていません。読み込む前に取り消しポイントとして保存しますか？</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation>シーケンスプレーヤー</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>往復再生</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>順方向に再生</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>逆方向に再生</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>再生または一時停止</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>再生速度</translation>
    </message>
</context>
<context>
    <name>CSePlTopControls</name>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>隣り合う画像をクロスフェード</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>重み付け</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>各ピクセルを合成の重みでどれだけ重み付けするか</translation>
    </message>
</context>
<context>
    <name>CSePlBottomControls</name>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>既定の設定に戻す</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>シーケンスプレーヤーを閉じる</translation>
    </message>
</context>
<context>
    <name>TavPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>パノラマビューアー</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>最初の視点に戻す</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>縦方向のドラッグを反転</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>横方向のドラッグを反転</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>自動で見回す</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>パノラマビューアーを終了</translation>
    </message>
</context>
<context>
    <name>TavAboutWindow</name>
    <message>
        <source>About Legal Text</source>
        <translation>© TORVALE. All rights reserved.&lt;br/&gt;ホームページ: &lt;a href="CODE_HOMEPAGEURL"&gt;CODE_HOMEPAGEURL&lt;/a&gt;&lt;/H4&gt;</translation>
    </message>
    <message>
        <source>Über Torvale Quorvels</source>
        <translation>Torvale Quorvels について</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>クレジット</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>ライセンス</translation>
    </message>
    <message>
        <source>About credits Liste</source>
        <translation>このプログラムは Qt 6、FreeImage、Exiv2、OpenCL、PoCL を使用しています。</translation>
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
        <translation>ウィンドウを閉じる</translation>
    </message>
</context>
<context>
    <name>TavExifDockwidget</name>
    <message>
        <source>GPS auf Google Maps öffnen</source>
        <translation>GPS 位置を地図で開く</translation>
    </message>
    <message>
        <source>tooltip GPS auf Google Maps öffnen</source>
        <translation>撮影場所をウェブブラウザーの地図で表示します</translation>
    </message>
</context>
<context>
    <name>TavGradientWindow</name>
    <message>
        <source>Select a Gradient Preset</source>
        <translation>グラデーションのプリセットを選択</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>このグラデーションを選択</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>ウィンドウを閉じる</translation>
    </message>
</context>
<context>
    <name>TavHistogramDockWidget</name>
    <message>
        <source>Luminanz</source>
        <translation>輝度</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>輝度の分布を表示します</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>赤チャンネルの分布を表示します</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>緑チャンネルの分布を表示します</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>青チャンネルの分布を表示します</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>累積</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>累積分布を表示します</translation>
    </message>
</context>
<context>
    <name>TavHistoryView</name>
    <message>
        <source>Datei nicht gefunden: verschoben oder gelöscht</source>
        <translation>ファイルが見つかりません: 移動または削除されました</translation>
    </message>
    <message>
        <source>History Viewer</source>
        <translation>履歴ビューアー</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>tooltip Histoyview ImageButton</source>
        <translation>最近読み込んだ画像を表示します</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>tooltip Histoyview ProjectButton</source>
        <translation>最近保存したプロジェクトを表示します</translation>
    </message>
    <message>
        <source>Tooltip History Daysback</source>
        <translation>表示する項目の期間</translation>
    </message>
    <message>
        <source>heute</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>1 Woche</source>
        <translation>1 週間</translation>
    </message>
    <message>
        <source>1 Monat</source>
        <translation>1 か月</translation>
    </message>
    <message>
        <source>3 Monate</source>
        <translation>3 か月</translation>
    </message>
    <message>
        <source>1 Jahr</source>
        <translation>1 年</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>History löschen</source>
        <translation>履歴を削除</translation>
    </message>
    <message>
        <source>tooltip History löschen</source>
        <translation>すべての履歴項目を削除します</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>tooltip History automatisch</source>
        <translation>すべての項目を自動的に巡回します</translation>
    </message>
    <message>
        <source>History Exit</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>tooltip Historyview verlassen</source>
        <translation>選択せずに履歴を閉じます</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>メガピクセル</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation>追加日時</translation>
    </message>
    <message>
        <source>keine Einträge gefunden</source>
        <translation>項目が見つかりません</translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation>履歴を削除しますか?</translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>すべての履歴項目を完全に削除しますか?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>TavStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>インターフェイスのスタイルを調整</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>スタイルを調整</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>クリックまたはドラッグして基本色を選択します</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>選択した基本色</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>明るいデザイン</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>明るいインターフェイス用の明るい色</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>丸みのあるデザイン</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>ボタンと枠の角を丸くします</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>選択した色を適用します</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>変更せずにウィンドウを閉じます</translation>
    </message>
</context>
<context>
    <name>TavTMStyleWindow</name>
    <message>
        <source>Select a TMStyle Preset</source>
        <translation>HDR スタイルを選択</translation>
    </message>
    <message>
        <source>Welchen HDR-Stil bevorzugen Sie?</source>
        <translation>どの HDR スタイルがお好みですか?</translation>
    </message>
    <message>
        <source>TMStyle 1 Name</source>
        <translation>ナチュラル</translation>
    </message>
    <message>
        <source>TMStyle 2 Name</source>
        <translation>バランス</translation>
    </message>
    <message>
        <source>TMStyle 3 Name</source>
        <translation>鮮やか</translation>
    </message>
    <message>
        <source>TMStyle 4 Name</source>
        <translation>ドラマチック</translation>
    </message>
    <message>
        <source>TMStyle 5 Name</source>
        <translation>アート</translation>
    </message>
    <message>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <translation>この HDR スタイルを選択</translation>
    </message>
</context>
<context>
    <name>TavWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>このウィンドウを常に表示</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Die Einstellung des Willkommensfensters konnte nicht gespeichert werden:</source>
        <translation>ようこそウィンドウの設定を保存できませんでした:</translation>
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
        <translation>カーブを保存</translation>
    </message>
    <message>
        <source>Die Kurve konnte nicht gespeichert werden:</source>
        <translation>カーブを保存できませんでした:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>eigene Kurve</source>
        <translation>カスタムカーブ</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>リニア</translation>
    </message>
    <message>
        <source>überbelichtet</source>
        <translation>露出オーバー</translation>
    </message>
    <message>
        <source>unterbelichtet</source>
        <translation>露出アンダー</translation>
    </message>
    <message>
        <source>komprimieren</source>
        <translation>圧縮</translation>
    </message>
    <message>
        <source>spreizen</source>
        <translation>拡張</translation>
    </message>
    <message>
        <source>stark komprimieren</source>
        <translation>強く圧縮</translation>
    </message>
    <message>
        <source>überspreizen</source>
        <translation>過拡張</translation>
    </message>
    <message>
        <source>helle Lichter</source>
        <translation>明るいハイライト</translation>
    </message>
    <message>
        <source>tiefe Schatten</source>
        <translation>深いシャドウ</translation>
    </message>
    <message>
        <source>Artwork</source>
        <translation>アートワーク</translation>
    </message>
    <message>
        <source>invertiert</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>gleichmäßig</source>
        <translation>均一</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>中間調</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>シャドウ</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>両端</translation>
    </message>
    <message>
        <source>ansteigend</source>
        <translation>上昇</translation>
    </message>
    <message>
        <source>Extreme ausnehmen</source>
        <translation>両端を除外</translation>
    </message>
    <message>
        <source>Lichter schützen</source>
        <translation>ハイライトを保護</translation>
    </message>
    <message>
        <source>Schatten schützen</source>
        <translation>シャドウを保護</translation>
    </message>
    <message>
        <source>Lichter und Schatten schützen</source>
        <translation>ハイライトとシャドウを保護</translation>
    </message>
    <message>
        <source>zentriert</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>eSplGradation custom</source>
        <translation>カスタムカーブ</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>リニア</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>露出オーバー</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>露出アンダー</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>圧縮</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>拡張</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>強く圧縮</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>過拡張</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>明るいハイライト</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>深いシャドウ</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>アートワーク</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>カスタムカーブ</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>均一</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>中間調</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>シャドウ</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>両端</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>上昇</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>両端を除外</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>ハイライトを保護</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>シャドウを保護</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>ハイライトとシャドウを保護</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation>画像から色を取得</translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>画像内で位置を指定</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>カーブをコピー</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>コピーしたカーブを貼り付け</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>カーブをファイルに保存</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>ファイルからカーブを読み込む</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Fehler</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Folgende Einstellungsdateien konnten nicht geschrieben werden:</source>
        <translation>次の設定ファイルを書き込めませんでした:</translation>
    </message>
</context>
<context>
    <name>HandOver</name>
    <message>
        <source>Das Programm läuft bereits, hat die Übergabe aber nicht angenommen.</source>
        <translation>プログラムは既に実行中ですが、引き渡しを受け付けませんでした。</translation>
    </message>
    <message>
        <source>Das Programm läuft bereits: die Datei wurde an sein Fenster übergeben.</source>
        <translation>プログラムは既に実行中です: ファイルはそのウィンドウに渡されました。</translation>
    </message>
    <message>
        <source>Das Programm läuft bereits: sein Fenster wurde benachrichtigt.</source>
        <translation>プログラムは既に実行中です: そのウィンドウに通知しました。</translation>
    </message>
    <message>
        <source>Es zeigt sein Fenster auf der Anzeige %1.</source>
        <translation>そのウィンドウはディスプレイ %1 に表示されています。</translation>
    </message>
</context>
<context>
    <name>TavShortcutWindow</name>
    <message>
        <source>Shortcut Window Title</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>キーボードショートカット一覧</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>ブラウザで開く</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>ショートカット一覧を HTML ページとしてブラウザで開く</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>このウィンドウを閉じる</translation>
    </message>
    <message>
        <source>Category [Menu]</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>画像表示</translation>
    </message>
    <message>
        <source>Category [RawModule]</source>
        <translation>RAW モジュール</translation>
    </message>
    <message>
        <source>Category [HistoryViewer]</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Category [SelectivePainter]</source>
        <translation>選択ペイント</translation>
    </message>
    <message>
        <source>Category [StencilPainter]</source>
        <translation>ステンシル</translation>
    </message>
    <message>
        <source>Category [CropWindow]</source>
        <translation>切り抜き</translation>
    </message>
    <message>
        <source>[Menu]helpAct</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>[Menu]htmlhelpAct</source>
        <translation>マニュアル (HTML)</translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>スタートページ</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>プロジェクトを開く...</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>プロジェクトを保存</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>名前を付けてプロジェクトを保存...</translation>
    </message>
    <message>
        <source>[Menu]loadImageAct</source>
        <translation>画像を 1 枚読み込む...</translation>
    </message>
    <message>
        <source>[Menu]loadExposureLatitudeAct</source>
        <translation>露出シリーズを読み込む...</translation>
    </message>
    <message>
        <source>[Menu]saveResultImageAct</source>
        <translation>結果画像を保存...</translation>
    </message>
    <message>
        <source>[Menu]printResultImageAct</source>
        <translation>結果画像を印刷...</translation>
    </message>
    <message>
        <source>[Menu]clipboardResultImageAct</source>
        <translation>結果画像をクリップボードにコピー...</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>結果画像を外部アプリで開く</translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>露出シリーズを書き出す...</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>取り消しポイントを設定</translation>
    </message>
    <message>
        <source>[Menu]getUndoAct</source>
        <translation>取り消しポイントを復元</translation>
    </message>
    <message>
        <source>[Menu]timelineWindowAct</source>
        <translation>タイムライン</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>[Menu]rawModuleAct</source>
        <translation>RAW 調整ウィンドウ</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>トーンマッピング/後処理</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>RAW 現像...</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>ウィンドウ配置をリセット</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>設定...</translation>
    </message>
    <message>
        <source>[Menu]batchProcessingAct</source>
        <translation>バッチ処理...</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Torvale Quorvels ホームページ</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>Torvale Quorvels について...</translation>
    </message>
    <message>
        <source>[Menu]showExifAct</source>
        <translation>Exif 情報</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>ヒストグラム</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>インターフェイスの表示/非表示</translation>
    </message>
    <message>
        <source>[Menu]frameColorAct</source>
        <translation>フレームの色を切り替える</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>[RawModule]zoomIn</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>[RawModule]zoomOut</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomIn</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomOut</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomIn</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomOut</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>[Other]zoomFitToScreen</source>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>実際のサイズ (1:1)</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoom1To1</source>
        <translation>実際のサイズ (1:1)</translation>
    </message>
    <message>
        <source>[Other]magnifierLock</source>
        <translation>ルーペを固定</translation>
    </message>
    <message>
        <source>[HistoryViewer]previousPage</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>[HistoryViewer]nextPage</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>[HistoryViewer]toStart</source>
        <translation>最初の項目</translation>
    </message>
    <message>
        <source>[HistoryViewer]toEnd</source>
        <translation>最後の項目</translation>
    </message>
    <message>
        <source>[HistoryViewer]toPrev</source>
        <translation>前の項目</translation>
    </message>
    <message>
        <source>[HistoryViewer]toNext</source>
        <translation>次の項目</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAdd</source>
        <translation>ペイント: 追加</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAddClip</source>
        <translation>ペイント: 境界まで追加</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtract</source>
        <translation>ペイント: 削除</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtractClip</source>
        <translation>ペイント: 境界まで削除</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSmooth</source>
        <translation>ペイント: 滑らかにする</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModePick</source>
        <translation>色を拾う</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeFill</source>
        <translation>領域を塗りつぶす</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeFill</source>
        <translation>ブラシ: 塗りつぶし</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeRaycast</source>
        <translation>ブラシ: レイ探索</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizeMinusB</source>
        <translation>ブラシを小さく</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizePlusB</source>
        <translation>ブラシを大きく</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityMinus</source>
        <translation>不透明度を下げる</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityPlus</source>
        <translation>不透明度を上げる</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectMinus</source>
        <translation>エッジ検出を弱める</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectPlus</source>
        <translation>エッジ検出を強める</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessMinus</source>
        <translation>柔らかさを下げる</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessPlus</source>
        <translation>柔らかさを上げる</translation>
    </message>
    <message>
        <source>[SelectivePainter]undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>[SelectivePainter]toggleMaskOpacity</source>
        <translation>マスクの不透明度を切り替え</translation>
    </message>
    <message>
        <source>[StencilPainter]moveLeft</source>
        <translation>左へ移動</translation>
    </message>
    <message>
        <source>[StencilPainter]moveRight</source>
        <translation>右へ移動</translation>
    </message>
    <message>
        <source>[StencilPainter]moveUp</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>[StencilPainter]moveDown</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>[StencilPainter]selectPrevious</source>
        <translation>前のステンシルを選択</translation>
    </message>
    <message>
        <source>[StencilPainter]selectNext</source>
        <translation>次のステンシルを選択</translation>
    </message>
    <message>
        <source>[StencilPainter]enableStencils</source>
        <translation>ステンシルのオン/オフ</translation>
    </message>
    <message>
        <source>[StencilPainter]newStencil</source>
        <translation>新しいステンシル</translation>
    </message>
    <message>
        <source>[StencilPainter]deleteSelected</source>
        <translation>選択したステンシルを削除</translation>
    </message>
    <message>
        <source>[StencilPainter]sizePlus</source>
        <translation>ステンシルを大きく</translation>
    </message>
    <message>
        <source>[StencilPainter]sizeMinus</source>
        <translation>ステンシルを小さく</translation>
    </message>
    <message>
        <source>[CropWindow]moveLeft</source>
        <translation>切り抜き範囲を左へ</translation>
    </message>
    <message>
        <source>[CropWindow]moveRight</source>
        <translation>切り抜き範囲を右へ</translation>
    </message>
    <message>
        <source>[CropWindow]moveUp</source>
        <translation>切り抜き範囲を上へ</translation>
    </message>
    <message>
        <source>[CropWindow]moveDown</source>
        <translation>切り抜き範囲を下へ</translation>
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
        <translation>↑</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>↓</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>←</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>→</translation>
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
        <translation>スペース</translation>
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
        <translation>自由</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB_Fixed</source>
        <translation>画像の縦横比</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB</source>
        <translation>カスタム比 A:B</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Foto</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Kleinst</source>
        <translation>中判 4.5 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Klassisch</source>
        <translation>中判 6 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Rechteckig</source>
        <translation>中判 6 x 7</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Gross</source>
        <translation>中判 6 x 9</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Pocket_Film</source>
        <translation>ポケットフィルム</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Instamatic_Filme</source>
        <translation>インスタマチックフィルム</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Kleinbild_Halbformate</source>
        <translation>ハーフサイズ 35mm</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Minox_Filme</source>
        <translation>ミノックスフィルム</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Portraet</source>
        <translation>ポートレート</translation>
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
        <translation>黄金比</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte</source>
        <translation>はがき</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_Gross</source>
        <translation>大判はがき</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US</source>
        <translation>はがき (米国)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US_Gross</source>
        <translation>大判はがき (米国)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Monitor</source>
        <translation>画面</translation>
    </message>
    <message>
        <source>(hoch)</source>
        <translation>(縦)</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset Aspect Ratio</source>
        <translation>選択範囲をリセット</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio</source>
        <translation>切り抜きの縦横比</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value A</source>
        <translation>カスタム比の幅 A</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value B</source>
        <translation>カスタム比の高さ B</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines None</source>
        <translation>補助線なし</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenerSchnitt</source>
        <translation>黄金分割の補助線</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines Drittel</source>
        <translation>三分割法の補助線</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral</source>
        <translation>黄金螺旋</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Marking</source>
        <translation>中心を表示</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipX</source>
        <translation>螺旋を左右反転</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipY</source>
        <translation>螺旋を上下反転</translation>
    </message>
</context>
<context>
    <name>CCropSubtitleControls</name>
    <message>
        <source>Texteingabe</source>
        <translation>キャプション</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>保存する画像に書き込む文字</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>暗い帯の上に文字を表示</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>小さい文字</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>標準の文字</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>大きい文字</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>文字を下に配置</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>文字を上に配置</translation>
    </message>
</context>
<context>
    <name>CCropBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>切り抜き・縦横比・文字をリセット</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>この切り抜きと文字で画像を保存</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>保存しない</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>画像をこの範囲に切り抜く</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>画像を切り抜かない</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>Crop Window Title</source>
        <translation>切り抜き</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>画像を切り抜く</translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Klare Linien</source>
        <translation>くっきりライン</translation>
    </message>
    <message>
        <source>Struktur betonen</source>
        <translation>構造を強調</translation>
    </message>
    <message>
        <source>Stadt bei Nacht</source>
        <translation>夜の街</translation>
    </message>
    <message>
        <source>Kühle Moderne</source>
        <translation>クールモダン</translation>
    </message>
    <message>
        <source>Schwarzweiß klassisch</source>
        <translation>クラシック白黒</translation>
    </message>
    <message>
        <source>Schwarzweiß Rotfilter</source>
        <translation>白黒 赤フィルター</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>セピア</translation>
    </message>
    <message>
        <source>Vintage</source>
        <translation>ヴィンテージ</translation>
    </message>
    <message>
        <source>Farbstich Cyan</source>
        <translation>シアンの色かぶり</translation>
    </message>
    <message>
        <source>Kino</source>
        <translation>シネマ</translation>
    </message>
    <message>
        <source>Klare Sicht</source>
        <translation>クリアビュー</translation>
    </message>
    <message>
        <source>Lokaler Kontrast</source>
        <translation>ローカルコントラスト</translation>
    </message>
    <message>
        <source>Himmel retten</source>
        <translation>空を救う</translation>
    </message>
    <message>
        <source>Goldenes Licht</source>
        <translation>ゴールデンライト</translation>
    </message>
    <message>
        <source>Dynamische Landschaft</source>
        <translation>ダイナミックな風景</translation>
    </message>
    <message>
        <source>Sanft schärfen</source>
        <translation>やさしくシャープ</translation>
    </message>
    <message>
        <source>Schärfen mittel</source>
        <translation>シャープ（中）</translation>
    </message>
    <message>
        <source>Kräftig schärfen</source>
        <translation>強くシャープ</translation>
    </message>
    <message>
        <source>Unschärfe mindern</source>
        <translation>ぼけを軽減</translation>
    </message>
    <message>
        <source>Verwackelt retten</source>
        <translation>手ぶれを救う</translation>
    </message>
    <message>
        <source>Leicht entrauschen</source>
        <translation>軽くノイズ除去</translation>
    </message>
    <message>
        <source>Stark entrauschen</source>
        <translation>強くノイズ除去</translation>
    </message>
    <message>
        <source>Entrauschen und schärfen</source>
        <translation>ノイズ除去とシャープ</translation>
    </message>
    <message>
        <source>Automatische Tonwerte</source>
        <translation>自動トーン</translation>
    </message>
    <message>
        <source>Wärmer</source>
        <translation>暖かく</translation>
    </message>
    <message>
        <source>Kühler</source>
        <translation>涼しく</translation>
    </message>
    <message>
        <source>Weiche Haut</source>
        <translation>なめらかな肌</translation>
    </message>
    <message>
        <source>Warmes Portrait</source>
        <translation>暖かいポートレート</translation>
    </message>
    <message>
        <source>Spotlicht</source>
        <translation>スポットライト</translation>
    </message>
    <message>
        <source>Portrait Schwarzweiß</source>
        <translation>白黒ポートレート</translation>
    </message>
    <message>
        <source>Helles Portrait</source>
        <translation>明るいポートレート</translation>
    </message>
    <message>
        <source>Dramatisch</source>
        <translation>ドラマチック</translation>
    </message>
    <message>
        <source>Traumlicht</source>
        <translation>夢の光</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>ブリーチバイパス</translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>Architektur, Schärfen</source>
        <translation>建築, シャープ</translation>
    </message>
    <message>
        <source>Struktur, Details</source>
        <translation>構造, ディテール</translation>
    </message>
    <message>
        <source>Nacht, Entrauschen</source>
        <translation>夜, ノイズ除去</translation>
    </message>
    <message>
        <source>Kühl, Farbfilter</source>
        <translation>クール, カラーフィルター</translation>
    </message>
    <message>
        <source>Schwarzweiß, klassisch</source>
        <translation>白黒, クラシック</translation>
    </message>
    <message>
        <source>Schwarzweiß, Rotfilter</source>
        <translation>白黒, 赤フィルター</translation>
    </message>
    <message>
        <source>Foto-Stil, Sepia</source>
        <translation>フォトスタイル, セピア</translation>
    </message>
    <message>
        <source>Foto-Stil, Vintage</source>
        <translation>フォトスタイル, ヴィンテージ</translation>
    </message>
    <message>
        <source>Foto-Stil, Cross</source>
        <translation>フォトスタイル, クロス</translation>
    </message>
    <message>
        <source>Filmlook, Künstlerisch</source>
        <translation>フィルムルック, アート</translation>
    </message>
    <message>
        <source>Dunst, Landschaft</source>
        <translation>かすみ, 風景</translation>
    </message>
    <message>
        <source>Lokaler Kontrast, Details</source>
        <translation>ローカルコントラスト, ディテール</translation>
    </message>
    <message>
        <source>Lichter, Himmel</source>
        <translation>ハイライト, 空</translation>
    </message>
    <message>
        <source>Abendlicht, Farbtemperatur</source>
        <translation>夕方の光, 色温度</translation>
    </message>
    <message>
        <source>Dynamik, Tonwerte</source>
        <translation>ダイナミクス, トーン</translation>
    </message>
    <message>
        <source>Schärfen, leicht</source>
        <translation>シャープ, 弱</translation>
    </message>
    <message>
        <source>Schärfen, mittel</source>
        <translation>シャープ, 中</translation>
    </message>
    <message>
        <source>Schärfen, kräftig</source>
        <translation>シャープ, 強</translation>
    </message>
    <message>
        <source>Entfalten, Unschärfe</source>
        <translation>デコンボリューション, ぼけ</translation>
    </message>
    <message>
        <source>Verwacklung, Entfalten</source>
        <translation>手ぶれ, デコンボリューション</translation>
    </message>
    <message>
        <source>Entrauschen, leicht</source>
        <translation>ノイズ除去, 弱</translation>
    </message>
    <message>
        <source>Entrauschen, kräftig</source>
        <translation>ノイズ除去, 強</translation>
    </message>
    <message>
        <source>Entrauschen, Schärfen</source>
        <translation>ノイズ除去, シャープ</translation>
    </message>
    <message>
        <source>Tonwerte, automatisch</source>
        <translation>トーン, 自動</translation>
    </message>
    <message>
        <source>Weißabgleich, Farbtemperatur</source>
        <translation>ホワイトバランス, 色温度</translation>
    </message>
    <message>
        <source>Portrait, Haut</source>
        <translation>ポートレート, 肌</translation>
    </message>
    <message>
        <source>Portrait, warm</source>
        <translation>ポートレート, 暖かい</translation>
    </message>
    <message>
        <source>Portrait, Vignette</source>
        <translation>ポートレート, 周辺減光</translation>
    </message>
    <message>
        <source>Schwarzweiß, Portrait</source>
        <translation>白黒, ポートレート</translation>
    </message>
    <message>
        <source>Portrait, hell</source>
        <translation>ポートレート, 明るい</translation>
    </message>
    <message>
        <source>Dramatik, Tonwerte</source>
        <translation>ドラマ, トーン</translation>
    </message>
    <message>
        <source>Traum, weich</source>
        <translation>夢, ソフト</translation>
    </message>
    <message>
        <source>Filmlook, Bleach</source>
        <translation>フィルムルック, ブリーチ</translation>
    </message>
</context>
<context>
    <name>TavExposureDockWidget</name>
    <message>
        <source>HDR WeightPresets</source>
        <translation>HDRウェイトプリセット</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>全露出のグローバルウェイトの計算方法。</translation>
    </message>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>カスタムウェイト</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>均等ウェイト</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>輝度による</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>一致度による</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>輝度と一致度による</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>この露出を合成に含めるか除外します。</translation>
    </message>
    <message>
        <source>TavExposureDockWidget torvale</source>
        <translation>&lt;b&gt;露出シリーズ&lt;/b&gt;&lt;br&gt;シリーズの露出とそのウェイトマップを表示します。サムネイルをクリックすると表示し、もう一度クリックすると合成画像に戻ります。</translation>
    </message>
    <message>
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>%n 枚の画像の露出シリーズ</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>露出シリーズ</translation>
    </message>
</context>
<context>
    <name>TavExposureGroupBox</name>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>露出画像。クリックするとプレビューに表示します。</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>露出のウェイトマップ。クリックすると表示します。</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>マスター</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>合成</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>マスターから合成露出を作成します。</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>この画像をシリーズから削除します。</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>グローバルウェイト</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>弱</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>強</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>合成でこの露出がどれだけ反映されるか。</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>露出値</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>暗</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>明</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>露出を暗くまたは明るくします。</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>リセット</translation>
    </message>
</context>
<context>
    <name>TavOperatorDockWidget</name>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>露出をどれだけ滑らかに合成するか。</translation>
    </message>
    <message>
        <source>TavOperatorDockWidget torvale</source>
        <translation>&lt;b&gt;HDRアルゴリズム&lt;/b&gt;&lt;br&gt;露出を合成するHDRプリセットを選びます。</translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation>HDR方式</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>露出の合成方法。</translation>
    </message>
    <message>
        <source>tooltip 32-Bit HDR</source>
        <translation>離散合成 (32ビットHDR)。</translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>積分合成 (64ビット ウルトラHDR)。</translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation>シナリオ</translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation>メトリック: 日中</translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation>メトリック: 風景</translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation>メトリック: ブルーアワー</translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation>メトリック: 建築</translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation>メトリック: 室内</translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation>メトリック: 夜景</translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>メトリック: 屋内と屋外</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>合成を最適化するシナリオ。</translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation>離散合成 (標準)</translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>積分合成 (ウルトラHDR)</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Combobox</source>
        <translation>合成の種類。</translation>
    </message>
    <message>
        <source>HDR Presets</source>
        <translation>HDRプリセット</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>HDRプリセット: 合成オペレーターとその設定。</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>ゴースト補正</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>露出間で動いた被写体のゴーストを除去します。</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>ローカルMTBを使用</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>ローカル中央値しきい値ビットマップで露出を比較します。</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>風景/空</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>道路/建物</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>人物/動物</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>スポーツカー/炎</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>画像の中で動くもの。</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>弱</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>強</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>ゴースト除去の強さ。</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>シャープネス</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>ソフト</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>シャープ</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>ゴースト領域の境界の鋭さ。</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>パノラマ (360°)</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>左右の端がつながる360°パノラマ画像です。</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>深度マップ</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>深度マップを反転</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>深度マップの近い側と遠い側を入れ替えます。</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>深度マップの平滑化</translation>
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
        <translation>深度マップの滑らかさ。</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>深度マップを保存</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>深度マップをグレー画像として保存します。</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>HDRダイナミクス</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>圧縮</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>ダイナミックレンジの圧縮の強さ。</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>ハイコントラスト</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>高コントラスト向けにダイナミクスを自動設定します。</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>最適</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>ダイナミクスを自動で最適に設定します。</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>圧縮済み</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>強い圧縮向けにダイナミクスを自動設定します。</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>ダイナミクス圧縮のカーブ。</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>合成画像のダイナミックレンジ。</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>平滑化</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>自動ゴースト補正をオンにしますか?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>現在のウェイトを削除して自動ゴースト補正をオンにしますか?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>自動ゴースト補正をオフにしますか?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>現在のウェイトを削除してゴースト補正をオフにしますか?</translation>
    </message>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation>HDRダイナミクスの最適化</translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>HDRダイナミクスの最適化はプレビューモードで行うことをお勧めします。一時的にオンにしますか?</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>非常にソフト</translation>
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation>ダイナミクス: フルサイズモードのみ</translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation>ダイナミクス:</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>HDRプリセット 平均</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>HDRプリセット エントロピー シャープ</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>HDRプリセット エントロピー 標準</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>HDRプリセット エントロピー ソフト</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>HDRプリセット エントロピー 非常にソフト</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>HDRプリセット LumDist シャープ</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>HDRプリセット LumDist 標準</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>HDRプリセット LumDist ソフト</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>HDRプリセット LumDist 非常にソフト</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>HDRプリセット カラーミックス シャープ</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>HDRプリセット カラーミックス ソフト</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>HDRプリセット カラーミックス 非常にソフト</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>HDRプリセット LumEntr シャープ</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>HDRプリセット LumEntr ソフト</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>HDRプリセット LumEntr 非常にソフト</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>HDRプリセット LumRGB シャープ</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>HDRプリセット LumRGB ソフト</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>HDRプリセット LumRGB 非常にソフト</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>HDRプリセット linLum シャープ</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>HDRプリセット linLum ソフト</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>HDRプリセット linLum 非常にソフト</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>HDRプリセット logLum シャープ</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>HDRプリセット logLum ソフト</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>HDRプリセット logLum 非常にソフト</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>HDRプリセット quadLum シャープ</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>HDRプリセット quadLum ソフト</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>HDRプリセット quadLum 非常にソフト</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>HDRプリセット Sat シャープ</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>HDRプリセット Sat ソフト</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>HDRプリセット Sat 非常にソフト</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>HDRプリセット absDist シャープ</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>HDRプリセット absDist 標準</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>HDRプリセット absDist ソフト</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>HDRプリセット absDist 非常にソフト</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>HDRプリセット ディテール シャープ</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>HDRプリセット ディテール ソフト</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>HDRプリセット ディテール 非常にソフト</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>HDRプリセット rgbDetail シャープ</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>HDRプリセット rgbDetail ソフト</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>HDRプリセット rgbDetail 非常にソフト</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation>HDRプリセット RGBabsDist シャープ</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation>HDRプリセット RGBabsDist 標準</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation>HDRプリセット RGBabsDist ソフト</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation>HDRプリセット RGBabsDist 非常にソフト</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation>HDRプリセット 最大エントロピー シャープ</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation>HDRプリセット 最大エントロピー 標準</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation>HDRプリセット 最大エントロピー ソフト</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation>HDRプリセット 最大エントロピー 非常にソフト</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation>HDRプリセット FocusStackMSE シャープ</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation>HDRプリセット FocusStackMSE ソフト</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation>HDRプリセット FocusStackMSE 非常にソフト</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation>HDRプリセット FocusStackMCE シャープ</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation>HDRプリセット FocusStackMCE ソフト</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation>HDRプリセット FocusStackMCE 非常にソフト</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation>HDRプリセット FocusStackPMSE シャープ</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation>HDRプリセット FocusStackPMSE ソフト</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation>HDRプリセット FocusStackPMSE 非常にソフト</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation>HDRプリセット FocusStackPMCE シャープ</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation>HDRプリセット FocusStackPMCE ソフト</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation>HDRプリセット FocusStackPMCE 非常にソフト</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>HDRプリセット FocusStackRGB シャープ</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>HDRプリセット FocusStackRGB ソフト</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>HDRプリセット FocusStackRGB 非常にソフト</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>HDRプリセット FocusStackVar シャープ</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>HDRプリセット FocusStackVar ソフト</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>HDRプリセット FocusStackVar 非常にソフト</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation>HDRプリセット FocusStackLin シャープ</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin weich</source>
        <translation>HDRプリセット FocusStackLin ソフト</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation>HDRプリセット FocusStackLin 非常にソフト</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation>HDRプリセット FocusStackLum シャープ</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum weich</source>
        <translation>HDRプリセット FocusStackLum ソフト</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation>HDRプリセット FocusStackLum 非常にソフト</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian scharf</source>
        <translation>HDRプリセット DetailRemoveMedian シャープ</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian normal</source>
        <translation>HDRプリセット DetailRemoveMedian 標準</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian weich</source>
        <translation>HDRプリセット DetailRemoveMedian ソフト</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM scharf</source>
        <translation>HDRプリセット DetailRevealLUM シャープ</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM normal</source>
        <translation>HDRプリセット DetailRevealLUM 標準</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM weich</source>
        <translation>HDRプリセット DetailRevealLUM ソフト</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>エントロピー</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation>露出を加重平均で合成します。</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRentropy</source>
        <translation>局所的な細部 (エントロピー) で重み付けして露出を合成します。</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>ハロー調整</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>ノイズ除去</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>夜-昼</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>平滑化</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>低</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>高</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>少</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>シャープ</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>ソフト</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>夜</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>昼</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>硬</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>細部解析の半径。</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>強いエッジのハローを抑えます。</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>合成画像のノイズを減らします。</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>合成を暗い露出または明るい露出寄りにします。</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>露出をどれだけ滑らかに合成するか。</translation>
    </message>
</context>
<context>
    <name>CSePa_ProjectStorage</name>
    <message>
        <source>Die Daten der selektiven Bearbeitung konnten nicht gespeichert werden; die zuletzt gespeicherten bleiben erhalten.</source>
        <translation>選択的編集のデータを保存できませんでした。最後に保存したデータはそのまま残ります。</translation>
    </message>
    <message>
        <source>Die Daten der selektiven Bearbeitung stammen aus einer neueren Programmversion und werden unverändert beibehalten.</source>
        <translation>選択的編集のデータは新しいバージョンのプログラムで作成されたため、変更せずに保持されます。</translation>
    </message>
    <message>
        <source>Ein Teil der Daten der selektiven Bearbeitung konnte nicht geladen werden.</source>
        <translation>選択的編集のデータの一部を読み込めませんでした。</translation>
    </message>
    <message>
        <source>Nicht alle Dateien der selektiven Bearbeitung konnten gelesen werden; was fehlt, bleibt leer.</source>
        <translation>選択的編集のファイルの一部を読み込めませんでした。欠けている部分は空のままです。</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>ジオメトリペインター</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>すべてのジオメトリを削除</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>すべてのジオメトリを削除しますか？</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>CGePaTopControls</name>
    <message>
        <source>Rundung</source>
        <translation>丸み</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>ひし形</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>長方形</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>シャープさ</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>ソフト</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>シャープ</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>強さ</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>弱</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>強</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>選択した形の輪郭：ひし形から楕円、長方形まで</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>選択した形の縁：ソフトまたはシャープ</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>選択した形でフィルターが効く強さ</translation>
    </message>
</context>
<context>
    <name>CGePaBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>すべての形を削除</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>フィルターが効く形を追加</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>フィルターを除外する形を追加</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>選択した形を反転</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>選択した形を複製</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>選択した形を削除</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>すべての形を反転</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>形なしでプレビュー</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>選択した形だけでプレビュー</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>すべての形でプレビュー</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>次の形を選択</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>前の形を選択</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>ウィンドウを閉じる（変更はすべて適用済み）</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>Stencil Painter</source>
        <translation>スタンプペインター</translation>
    </message>
    <message>
        <source>Allgemeine Elemente</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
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
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>選択範囲</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>補正</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>すべての補正を削除</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>すべての補正を削除しますか？</translation>
    </message>
    <message>
        <source>Korrektur löschen</source>
        <translation>補正を削除</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>選択した補正を削除しますか？</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Zoom</source>
        <translation>画像のズーム</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>局所的な変化を表示（汚れが見やすくなります）</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>変化表示の強さ</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>補正を画像に適用</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>すべての補正のコピー元を表示</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>次のクリックで新しい補正を配置</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>新しい補正のサイズ</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>すべての補正の最適なコピー元を再検索</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>すべての補正を削除</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>選択した補正のサイズ</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>選択した補正の最適なコピー元を検索</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>選択した補正を削除</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>ウィンドウを閉じて補正を保持</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>テクスチャ選択</translation>
    </message>
</context>
<context>
    <name>TavRAWDevelopmentWindow</name>
    <message>
        <source>RAW-Entwicklung torvale</source>
        <translation>RAW現像</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>画像の種類</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>現像する画像の種類。</translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>風景</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>建築</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>夜景</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>ポートレート</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>古い丸天井</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>室内</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>植物</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>水辺</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>マクロ撮影</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>拡大縮小</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>読み込んだ画像の拡大率。</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>残す画素の割合（パーセント）。</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>拡大縮小の方法。</translation>
    </message>
    <message>
        <source>1st order BSpline</source>
        <translation>1次Bスプライン</translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation>バイリニア</translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation>3次Bスプライン</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>バイキュービック</translation>
    </message>
    <message>
        <source>O-Spline</source>
        <translation>Oスプライン</translation>
    </message>
    <message>
        <source>sinc filter</source>
        <translation>sincフィルター</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>色空間</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>画像を別の色空間に変換します。</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>現像後の画像の色空間。</translation>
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
        <translation>ホワイトバランス</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>光の色かぶりを補正します。</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>撮影時の光を選びます。</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>ろうそく</translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation>電球 60 W</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>電球 100 W</translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation>電球 200 W</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>ハロゲンランプ</translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation>蛍光灯</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>朝日/夕日</translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation>午前/午後の太陽</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>正午の太陽</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>曇り空</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>霧</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>青空（日陰）</translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation>北の天空光</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>色温度</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>色温度（ケルビン、1000～16500）。</translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation>RAWオプション</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>RAWファイル読み込みのオプション。</translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation>自動最適化</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation>RAW画像の黒点と白点を自動で設定します。</translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation>自動回転</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>EXIFの向き情報に従って画像を回転します。</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>ノイズ除去</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>画像のノイズを減らします。</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>標準品質</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>標準品質のノイズ除去。</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>高品質</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>高品質のノイズ除去。</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>最高品質</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>最高品質のノイズ除去。</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>シャープネス</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>シャープ</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>ソフト</translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>ノイズ除去で残すディテールの量。</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>暗い画像はより強くノイズ除去</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>暗い画像ほど強くノイズを除去します。</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>ホットピクセルを補正</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>センサーの孤立した明るい画素を除去します。</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>露出の最適化</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>シリーズの露出を最適化します。</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>露出を最適化</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>シリーズの露出を揃えます。</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>暗部の色を最適化</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>暗部の色を改善します。</translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation>ハイライトのディテールを回復</translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation>明るい部分のディテールを取り戻します。</translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>元のセンサーデータを使用（RAW）</translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation>RAWファイルの未処理のセンサーデータを使います。</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>位置合わせ</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>シリーズの露出どうしを位置合わせします。</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>高速な位置合わせ。</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>標準品質の位置合わせ。</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>高品質の位置合わせ。</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>最高品質の位置合わせ。</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>位置合わせのアーティファクトを減らす補間。</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>補間なし</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>線形補間</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>2次補間</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>3次補間</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>Sカーブ補間</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>2次Sカーブ補間</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>3次Sカーブ補間</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>位置合わせした画像を自動トリミング</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>位置合わせで空いた縁を切り取ります。</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>ずれを補正</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>露出間のずれを補正します。</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>カメラの回転を補正</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>露出間のカメラの回転やズームを補正します。</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>カメラのズームを補正</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>動き/せん断/回転を補正</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>局所的な動き、せん断、回転を補正します。</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>微細部を補正</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>最も細かいディテールも位置合わせします。</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>低</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>高</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>露出をどれだけ正確に合わせるか。</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>探索半径</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>位置合わせの探索範囲。</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>遺伝的アルゴリズムを使用</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>位置合わせを複数回繰り返します。</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>ゴースト除去</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>露出間に動いた物のゴーストを除去します。</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>ローカルMTBを使用</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>局所的なメディアン閾値ビットマップで露出を比較します。</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>ローカルMTB用のシーンの種類。</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>風景/空</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>街路/建物</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>人物/動物</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>スポーツカー/炎</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>弱</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>強</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>ゴーストをどれだけ強く除去するか。</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>ゴースト領域の境界の鋭さ。</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>パノラマ</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>画像の左右の端がつながっています。</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>このウィンドウを常に表示</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>画像を読み込むたびにこの設定を表示します。</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht formatiert werden.</source>
        <translation>設定を書式化できませんでした。</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Die RAW-Entwicklungseinstellungen konnten nicht gespeichert werden:</source>
        <translation>RAW現像の設定を保存できませんでした:</translation>
    </message>
    <message>
        <source>Diese Einstellungen gelten für die nächsten geladenen Bilder; das geöffnete Bild behält seine Entwicklung.</source>
        <translation>この設定は次に読み込む画像に適用されます。開いている画像の現像はそのままです。</translation>
    </message>
    <message>
        <source>Diese Einstellungen gelten für die Bilder der Stapelverarbeitung.</source>
        <translation>これらの設定はバッチ処理の画像に適用されます。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>TavRAWDevelopmentWindow torvale Topic</source>
        <translation>&lt;h3&gt;RAW現像&lt;/h3&gt;&lt;p&gt;画像を読み込むときの現像方法（色空間、ホワイトバランス、RAWオプション）を決めます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>TavRAWDevelopmentWindow torvale VERSION_PRAVISEL</source>
        <translation>&lt;p&gt;一覧から光を選ぶか、カラーバーをクリックするか、ケルビンで温度を入力します。設定は次回の起動まで保持されます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>TavRAWDevelopmentWindow Exif-Orientation</source>
        <translation>&lt;p&gt;「自動回転」はカメラが記録した向きに従って画像を回転します。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TavRawformatWindow</name>
    <message>
        <source>Rawformat Window Title</source>
        <translation>対応カメラ</translation>
    </message>
    <message>
        <source>Hersteller:</source>
        <translation>メーカー:</translation>
    </message>
    <message>
        <source>Tooltip Hersteller wählen</source>
        <translation>1つのメーカーのカメラだけを表示します。</translation>
    </message>
    <message>
        <source>alle Hersteller</source>
        <translation>すべてのメーカー</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>ブラウザーで開く</translation>
    </message>
    <message>
        <source>Tooltip Rawformat im Browser öffnen</source>
        <translation>一覧をWebページとして保存しブラウザーで開きます。</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Rawformat Window verlassen</source>
        <translation>カメラ一覧を閉じます。</translation>
    </message>
    <message>
        <source>Rawformat Title</source>
        <translation>RAWファイルを読み込めるカメラ</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation>絞り込み</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Die Kameraliste konnte nicht gespeichert werden:</source>
        <translation>カメラ一覧を保存できませんでした:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Die Kameraliste wurde gespeichert, konnte aber nicht geöffnet werden:</source>
        <translation>カメラ一覧は保存されましたが、開けませんでした:</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>Temperatur</source>
        <translation>色温度</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>寒色</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>暖色</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>低</translation>
    </message>
    <message>
        <source>hoch </source>
        <translation>高</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>ノイズ除去</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>低</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Farbrauschen</source>
        <translation>カラーノイズ</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>弱</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>強</translation>
    </message>
    <message>
        <source>Farbwolken</source>
        <translation>色むら</translation>
    </message>
    <message>
        <source>Banding</source>
        <translation>バンディング</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>平滑化</translation>
    </message>
    <message>
        <source>rau</source>
        <translation>粗い</translation>
    </message>
    <message>
        <source>glatt</source>
        <translation>滑らか</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>ホットピクセル</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>シャープ</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>ソフト</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>シャープ</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>シアン/レッド</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>シアン</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>レッド</translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation>マゼンタ/グリーン</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>マゼンタ</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>グリーン</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>イエロー/ブルー</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>イエロー</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>ブルー</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>白</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>暗</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>明</translation>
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
        <translation>黒</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation>ブリリアンス</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>brilliant</source>
        <translation>鮮やか</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>ダイナミック明るさ</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>シャドウ</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>暗く</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>明るく</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>黒点</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>グレー</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>白点</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>明瞭度</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>くっきり</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>中間調</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>マイクロディテール</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>色収差 グリーン</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>色収差 ブルー</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>色収差 レッド</translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation>収差補正</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>自然な彩度</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>無彩色</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>カラフル</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>スカイブルー</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>ロイヤルブルー</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>パープル</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>周辺光量</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>レンズ補正</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>樽型</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>糸巻き型</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>links</source>
        <translation>左</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>手前</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>奥</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>小さく</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>大きく</translation>
    </message>
    <message>
        <source>Trapez L-R</source>
        <translation>台形 左右</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation>台形 上下</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>上</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation>伸縮 左右</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation>伸縮 上下</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>縦横比</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>狭く</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>広く</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation>移動 左右</translation>
    </message>
    <message>
        <source>rechts </source>
        <translation>右</translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation>移動 上下</translation>
    </message>
    <message>
        <source>Dunst &amp; Nebel</source>
        <translation>かすみ・霧</translation>
    </message>
    <message>
        <source>Spitzlichter retten</source>
        <translation>ハイライト復元</translation>
    </message>
    <message>
        <source>Gauss-Blur</source>
        <translation>ガウスぼかし</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>オーラ</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>セピア</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>フィルム粒子</translation>
    </message>
    <message>
        <source>Verlauf oben</source>
        <translation>グラデーション 上</translation>
    </message>
    <message>
        <source>Verlauf unten</source>
        <translation>グラデーション 下</translation>
    </message>
    <message>
        <source>Verlauf links</source>
        <translation>グラデーション 左</translation>
    </message>
    <message>
        <source>Verlauf rechts</source>
        <translation>グラデーション 右</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>ホワイトバランスの色温度：左で寒色、右で暖色になります。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>ノイズ除去とシャープの品質：高いほど正確ですが遅くなります。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>明るさのノイズ除去の強さ。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation>画像からカラーノイズを除去します。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>大きな色むらを除去します。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>センサーの縞模様（バンディング）を軽減します。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>平坦な部分に残ったノイズを滑らかにします。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>明るい欠陥画素（ホットピクセル）を除去します。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>シャープの強さ。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>画像全体の色をシアンとレッドの間で調整します。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>画像全体の色をマゼンタとグリーンの間で調整します。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>画像全体の色をイエローとブルーの間で調整します。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>明るい階調を暗く、または明るくします。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß CyanRot</source>
        <translation>明るい階調をシアンまたはレッド寄りにします。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>明るい階調をマゼンタまたはグリーン寄りにします。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>明るい階調をイエローまたはブルー寄りにします。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>暗い階調を暗く、または明るくします。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>暗い階調をシアンまたはレッド寄りにします。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>暗い階調をマゼンタまたはグリーン寄りにします。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>暗い階調をイエローまたはブルー寄りにします。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation>画像に輝きと奥行きを加えます。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>画像全体を暗く、または明るくします。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>ハイライトを失わずに暗い部分を明るく、または暗くします。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>コントラストを下げる、または上げます。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>シャドウを暗く、または明るくします。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>ハイライトを暗く、または明るくします。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>どの明るさ以下を黒にするかを決めます。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>どの明るさ以上を白にするかを決めます。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>中程度の輪郭を強調、または和らげます。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>シャドウへの明瞭度の割合。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>中間調への明瞭度の割合。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>ハイライトへの明瞭度の割合。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>細かな構造を強調、または和らげます。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>シャドウへのマイクロディテールの割合。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>中間調へのマイクロディテールの割合。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>ハイライトへのマイクロディテールの割合。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>色のにじみを抑えるため、緑チャンネルを他と相対的にずらします。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>色のにじみを抑えるため、青チャンネルを他と相対的にずらします。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>色のにじみを抑えるため、赤チャンネルを他と相対的にずらします。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>コントラストの強いエッジの色にじみを除去します。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>強い色を飽和させずに、主に弱い色を強めます。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>すべての色の彩度。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>シャドウの色の彩度。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>ハイライトの色の彩度。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>レッド系の彩度。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>オレンジ系の彩度。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>イエロー系の彩度。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>グリーン系の彩度。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>スカイブルー系の彩度。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>ロイヤルブルー系の彩度。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>パープル系の彩度。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>マゼンタ系の彩度。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>画像の周辺を暗く、または明るくします。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>レンズの樽型・糸巻き型の歪みを補正します。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>地平線を水平にするなど、画像を分単位で回転します。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>水平軸を中心に画像を傾け、倒れたラインを補正します。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>垂直軸を中心に画像を振ります。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>画像を拡大、または縮小します。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>画像を左右方向に台形に変形します。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>画像を上下方向に台形に変形します。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>画像を左右方向に伸縮します。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>画像を上下方向に伸縮します。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>縦横比を変更します：狭く、または広く。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>画像を左右に移動します。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>画像を上下に移動します。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX DunstNebel</source>
        <translation>画像からかすみや霧を取り除きます。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Spitzlichter Retten</source>
        <translation>ほぼ白飛びした部分の階調を取り戻します。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Gauss-Blur</source>
        <translation>画像をぼかします。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Aura</source>
        <translation>画像に柔らかく光る輝きを重ねます。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Sepia</source>
        <translation>古い写真のように画像を茶色に調色します。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Filmkorn</source>
        <translation>アナログフィルムのような粒子を加えます。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Oben</source>
        <translation>上端からの段階フィルター：暗く、または明るく。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Unten</source>
        <translation>下端からの段階フィルター：暗く、または明るく。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Links</source>
        <translation>左端からの段階フィルター：暗く、または明るく。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Rechts</source>
        <translation>右端からの段階フィルター：暗く、または明るく。</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>ホワイトバランスの赤・緑・青の比率。スポイトで画像から取得できます。</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>補正した画像を余白なしで自動的に枠に合わせます。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>画像を360度パノラマとして扱います：左右の端がつながります。</translation>
    </message>
    <message>
        <source>Automatisch einpassen</source>
        <translation>自動的に合わせる</translation>
    </message>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation>360度パノラマモード</translation>
    </message>
</context>
<context>
    <name>CRawModuleGroupData</name>
    <message>
        <source>Weißabgleich</source>
        <translation>ホワイトバランス</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>ノイズ除去 / シャープ</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>カラーバランス</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>露出</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>ディテール</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>パレット</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>歪み</translation>
    </message>
    <message>
        <source>FX</source>
        <translation>エフェクト</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>一般</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>このセクションのすべての値を既定値に戻します。</translation>
    </message>
    <message>
        <source>Bereich zurücksetzen</source>
        <translation>セクションをリセット</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation>このセクションの設定を既定値に戻しますか？</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>CRawModuleRotatePicker</name>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker</source>
        <translation>水平または垂直にしたい線をプレビューに描くと、それに合わせて画像が回転します。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <translation>線を描く間、許容される回転範囲の円を表示します。</translation>
    </message>
</context>
<context>
    <name>CRawModuleGridControl</name>
    <message>
        <source>tooltip Raw Adjust Window Grid</source>
        <translation>位置合わせ用にプレビューにグリッドを表示します。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>グリッド線の間隔。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>グリッド線の不透明度。</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Sichtbarkeit</source>
        <translation>表示濃度</translation>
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
        <translation>カラー</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>スポイトで、無彩色のグレーまたは白にしたいプレビューの箇所をクリックします。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>ホワイトバランスの色を最後に取り込んだ値に戻します。</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>すべての設定を既定値に戻します。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>プロファイルに保存された値に設定を戻します。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>カメラプロファイル：カメラ機種ごとに保存された設定。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>現在の設定を選択したプロファイルに保存します。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>この画像を撮影したカメラのプロファイルを選択します。</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>プロファイルを保存</translation>
    </message>
    <message>
        <source>Das Profil konnte nicht gespeichert werden:</source>
        <translation>プロファイルを保存できませんでした：</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Die Profildatei &quot;%1&quot; ist ungültig. Soll sie durch ein neues Profil ersetzt werden?</source>
        <translation>プロファイルファイル「%1」は無効です。新しいプロファイルで置き換えますか？</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Profile (%1):</source>
        <translation>プロファイル (%1)：</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>設定をリセット</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>設定を保存された値に戻しますか？</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>設定を保存</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>設定を保存しますか？</translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>プロファイルを保存しますか？</translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>設定をリセット</translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>すべての設定を既定値に戻しますか？</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Raw Adjust Window</source>
        <translation>RAW 調整ウィンドウ</translation>
    </message>
</context>
<context>
    <name>CRawModuleLowerControls</name>
    <message>
        <source>Anwenden</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>値を画像に適用してウィンドウを閉じます。</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>値を適用せずにウィンドウを閉じます。</translation>
    </message>
</context>
<context>
    <name>CRawModuleOptions</name>
    <message>
        <source>tooltip Raw Adjust Window Smooth Transform</source>
        <translation>プレビューを滑らかに拡大縮小</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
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
        <translation>プレビューのズーム：画像全体から画像1ピクセルあたり画面10ピクセルまで</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>すべてのグループを表示</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>グループ「%1」を表示</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation>マスター画像</translation>
    </message>
</context>
<context>
    <name>CRawModuleLabel</name>
    <message>
        <source>Ein Schritt der Berechnung ist fehlgeschlagen (Fehler %1).</source>
        <translation>計算の手順が失敗しました（エラー %1）。</translation>
    </message>
    <message>
        <source>Die Vorschau wurde nicht berechnet: Es ist kein Bild geladen.</source>
        <translation>プレビューは計算されませんでした：画像が読み込まれていません。</translation>
    </message>
    <message>
        <source>Die Vorschau wurde nicht berechnet: Das Bild ist leer oder ungültig.</source>
        <translation>プレビューは計算されませんでした：画像が空か無効です。</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Selective Painter Window</source>
        <translation>部分補正</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add</source>
        <translation>ペイント: マスクに追加</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract</source>
        <translation>ペイント: マスクから削除</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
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
        <translation>ブラシサイズ</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add Clip</source>
        <translation>ペイント: 不透明度までマスクに追加</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract Clip</source>
        <translation>ペイント: 不透明度までマスクから削除</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Smooth</source>
        <translation>ペイント: マスクを滑らかに</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Pick</source>
        <translation>選択: クリックした点に近い色からマスクを作成</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Fill</source>
        <translation>塗りつぶし: マスク全体を不透明度で塗りつぶす</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Fill</source>
        <translation>ブラシ: ブラシ範囲全体を塗る</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Raycast</source>
        <translation>ブラシ: 中心から広げ、エッジで止める</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Color</source>
        <translation>色で選択</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Luminanz</source>
        <translation>明るさで選択</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>許容値</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Tolerance</source>
        <translation>選択した色との許容差</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Opacity</source>
        <translation>ブラシの不透明度</translation>
    </message>
    <message>
        <source>Edgedetect</source>
        <translation>エッジ検出</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Edgedetect</source>
        <translation>画像のエッジでブラシを止める強さ</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>柔らかさ</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Softness</source>
        <translation>ブラシの縁の柔らかさ</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>Mask control</source>
        <translation>マスク設定</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Subtype Selector</source>
        <translation>描画するマスクを選択</translation>
    </message>
    <message>
        <source>mask_standard_originalblend</source>
        <translation>元画像とのブレンド</translation>
    </message>
    <message>
        <source>mask_standard_expose_pos</source>
        <translation>露出 +</translation>
    </message>
    <message>
        <source>mask_standard_expose_neg</source>
        <translation>露出 -</translation>
    </message>
    <message>
        <source>mask_standard_colorize_pos</source>
        <translation>彩度 +</translation>
    </message>
    <message>
        <source>mask_standard_colorize_neg</source>
        <translation>彩度 -</translation>
    </message>
    <message>
        <source>mask_standard_hueshift</source>
        <translation>色相シフト</translation>
    </message>
    <message>
        <source>mask_standard_sharpen</source>
        <translation>シャープ</translation>
    </message>
    <message>
        <source>mask_standard_blur</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <source>mask_standard_details_pos</source>
        <translation>ディテール +</translation>
    </message>
    <message>
        <source>mask_standard_details_neg</source>
        <translation>ディテール -</translation>
    </message>
    <message>
        <source>mask_standard_contrast_pos</source>
        <translation>コントラスト +</translation>
    </message>
    <message>
        <source>mask_standard_contrast_neg</source>
        <translation>コントラスト -</translation>
    </message>
    <message>
        <source>mask_standard_redeyes</source>
        <translation>赤目</translation>
    </message>
    <message>
        <source>mask_standard_beauty</source>
        <translation>美肌</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Standard</source>
        <translation>標準マスク: 画像に描く効果</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Composite</source>
        <translation>合成マスク: 別の画像をブレンド</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Texture</source>
        <translation>テクスチャマスク: テクスチャをブレンド</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select 3D</source>
        <translation>3D マスク</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Activate Mask</source>
        <translation>マスクのオン/オフ</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Remove Mask</source>
        <translation>マスクを削除</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Intensity</source>
        <translation>マスク効果の強さ</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Layer FX Selector</source>
        <translation>マスクのレイヤー合成モード</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Undo</source>
        <translation>マスクの最後の変更を元に戻す</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Invert Mask</source>
        <translation>マスクを反転</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Clear Mask</source>
        <translation>マスクを消去</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Light</source>
        <translation>マスクを少し縮小</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Strong</source>
        <translation>マスクを大きく縮小</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Light</source>
        <translation>マスクを少し拡大</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Strong</source>
        <translation>マスクを大きく拡大</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Light</source>
        <translation>マスクの境界を少しぼかす</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Strong</source>
        <translation>マスクの境界を大きくぼかす</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Copy Mask</source>
        <translation>マスクをコピー</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask</source>
        <translation>コピーしたマスクをこのマスクに貼り付け</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Save Mask</source>
        <translation>マスクを画像ファイルとして保存</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Load Mask</source>
        <translation>画像ファイルからマスクを読み込む</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Defaults</source>
        <translation>このマスクの値をリセット</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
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
        <translation>合成 %1</translation>
    </message>
    <message>
        <source>mask_texture_%1</source>
        <translation>テクスチャ %1</translation>
    </message>
    <message>
        <source>mask_3d_depth_map</source>
        <translation>深度マップ</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>マスクを削除</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>マスクをすべての設定とともに削除しますか?</translation>
    </message>
    <message>
        <source>Soll die untergeordnete Maske wirklich gelöscht werden?</source>
        <translation>従属マスクを本当に削除しますか?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <source>tooltip Selective Painter Window Color Wheel Grating</source>
        <translation>段階的な色</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close Color Wheel</source>
        <translation>カラーホイールを閉じる</translation>
    </message>
</context>
<context>
    <name>CSePa_MainControls</name>
    <message>
        <source>tooltip Selective Painter Window 1-Zu-1 Zoom</source>
        <translation>等倍表示 (画像の1画素を画面の1ピクセルで表示)</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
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
        <translation>画像を拡大</translation>
    </message>
</context>
<context>
    <name>CSePa_PageControls</name>
    <message>
        <source>Schließen</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close</source>
        <translation>ウィンドウを閉じて部分補正を適用</translation>
    </message>
</context>
<context>
    <name>TavBatchExposureWidget</name>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>プロジェクトとして開く</translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation>画像を切り取り</translation>
    </message>
    <message>
        <source>Bild deaktivieren</source>
        <translation>画像を無効にする</translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation>画像を貼り付け</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>画像を削除</translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation>画像を新しいシリーズへ移動</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe torvale</source>
        <translation>ソースフォルダーで見つかった画像です。チェックを外すとバッチから除外されます。右クリックでその他の操作。</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe torvale Browser</source>
        <translation>フォルダーで見つかった画像です。プレビューをダブルクリックすると開きます。</translation>
    </message>
</context>
<context>
    <name>TavBatchWindow</name>
    <message>
        <source>2-Bilder Gruppierung</source>
        <translation>2枚ずつグループ化</translation>
    </message>
    <message>
        <source>3-Bilder Gruppierung</source>
        <translation>3枚ずつグループ化</translation>
    </message>
    <message>
        <source>4-Bilder Gruppierung</source>
        <translation>4枚ずつグループ化</translation>
    </message>
    <message>
        <source>5-Bilder Gruppierung</source>
        <translation>5枚ずつグループ化</translation>
    </message>
    <message>
        <source>6-Bilder Gruppierung</source>
        <translation>6枚ずつグループ化</translation>
    </message>
    <message>
        <source>7-Bilder Gruppierung</source>
        <translation>7枚ずつグループ化</translation>
    </message>
    <message>
        <source>8-Bilder Gruppierung</source>
        <translation>8枚ずつグループ化</translation>
    </message>
    <message>
        <source>9-Bilder Gruppierung</source>
        <translation>9枚ずつグループ化</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360度パノラマモード</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>自動グループ化</translation>
    </message>
    <message>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>ディスク上のファイルの名前変更と並べ替えが有効になりました。</translation>
    </message>
    <message>
        <source>Batch Einzelbildbereich</source>
        <translation>ソースフォルダーの画像です。チェックされた画像が処理されます。</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>バッチ用HDRプリセット</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>バッチの各画像に適用するプリセット</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>画像を読み込めませんでした。</translation>
    </message>
    <message>
        <source>Bilddaten-Browser</source>
        <translation>画像ブラウザー</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Bilder anpassen oder Berechnung starten</source>
        <translation>画像を調整するか処理を開始してください</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>画像の検索が完了しました</translation>
    </message>
    <message>
        <source>Bildschärfe:</source>
        <translation>シャープネス:</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>画像を準備中</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>有効なソースフォルダーと出力フォルダーを選択してください...</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>画像ブラウザーを閉じる</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>ソースフォルダーのサブフォルダー内の画像も一覧にする</translation>
    </message>
    <message>
        <source>Datei konnte nicht kopiert werden</source>
        <translation>ファイルをコピーできませんでした</translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>ディスク上のファイルを名前変更して並べ替え</translation>
    </message>
    <message>
        <source>Dateifilter</source>
        <translation>ファイルフィルター</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>ファイルの種類:</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>ソースフォルダーに画像ファイルがありません。</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>ソースフォルダー内のファイルを検索しています。</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>単一画像</translation>
    </message>
    <message>
        <source>Fehlgeschlagen</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>HDR-Formate</source>
        <translation>HDR形式</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>JPEG 2000 16ビット (*.jp2)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8ビット (*.jpg)</translation>
    </message>
    <message>
        <source>Kamera RAW</source>
        <translation>カメラRAW</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Namensmaske:</source>
        <translation>名前マスク:</translation>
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
        <translation>フォルダー内の画像を検索しています...</translation>
    </message>
    <message>
        <source>Originaldateien löschen</source>
        <translation>元のファイルを削除</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16ビット (*.png)</translation>
    </message>
    <message>
        <source>PP Voreinstellung Torvale:</source>
        <translation>プリセット:</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable Float Map 32ビット (*.pfm)</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>後処理</translation>
    </message>
    <message>
        <source>Previews der gefundenen Bilder werden erzeugt...</source>
        <translation>見つかった画像のプレビューを作成しています...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>バッチ処理を開始しています</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>ソースフォルダー:</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>ソースフォルダーを選択</translation>
    </message>
    <message>
        <source>Radiance RGBE (*.hdr)</source>
        <translation>Radiance RGBE (*.hdr)</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>保存中</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>結果のファイル形式を選択</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>バッチ処理</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>バッチ処理ウィンドウを閉じる</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>バッチ設定を既定値に戻す</translation>
    </message>
    <message>
        <source>Stapelverarbeitung beendet: %1 gespeichert, %2 fehlgeschlagen, %3 übersprungen</source>
        <translation>バッチ処理が完了しました: 保存 %1 件、失敗 %2 件、スキップ %3 件</translation>
    </message>
    <message>
        <source>Stapelverarbeitung abgebrochen: %1 gespeichert, %2 fehlgeschlagen, %3 übersprungen, %4 nicht bearbeitet</source>
        <translation>バッチ処理を中止しました: 保存 %1 件、失敗 %2 件、スキップ %3 件、未処理 %4 件</translation>
    </message>
    <message>
        <source>Übersprungen</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Bild kleiner als 500 × 500 Pixel, übersprungen</source>
        <translation>500 × 500 ピクセル未満の画像のためスキップしました</translation>
    </message>
    <message>
        <source>Bild zu dunkel oder zu hell, übersprungen</source>
        <translation>画像が暗すぎるか明るすぎるためスキップしました</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>チェックされた各画像を処理して出力フォルダーへ保存</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIFF 8ビット (*.tif)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16ビット (*.tiff)</translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32)</source>
        <translation>TIFF 32ビット (*.tif)</translation>
    </message>
    <message>
        <source>TavBatchWindow Infotext torvale</source>
        <translation>&lt;b&gt;バッチ処理&lt;/b&gt;&lt;br&gt;&lt;br&gt;写真のあるソースフォルダーと出力フォルダーを選択します。見つかった各画像は、選択したシャープネスとプリセットのプレビュー付きで表示されます。除外する画像のチェックを外し、出力形式を選んで「開始」を押すと、チェックされた各画像が処理されて出力フォルダーに保存されます。進行状況ウィンドウに各ファイルの結果と失敗したファイルが表示されます。</translation>
    </message>
    <message>
        <source>TavBatchWindowBrowser Infotext torvale</source>
        <translation>&lt;b&gt;画像ブラウザー&lt;/b&gt;&lt;br&gt;&lt;br&gt;フォルダーを選択すると、その中の各画像がプレビュー付きで表示されます。プレビューをダブルクリックするか、コンテキストメニューの「プロジェクトとして開く」を選ぶと、その画像がメインウィンドウで開きます。</translation>
    </message>
    <message>
        <source>Textfilter:</source>
        <translation>テキストフィルター:</translation>
    </message>
    <message>
        <source>Tif</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>出力フォルダーを選択</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>ソースフォルダーを選択</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Default Button</source>
        <translation>名前マスクを既定値に戻す</translation>
    </message>
    <message>
        <source>Unterverzeichnis pro Sequenz anlegen</source>
        <translation>シリーズごとにサブフォルダーを作成</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>サブフォルダーを含める</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>処理</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>キャンセルしています</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>出力形式:</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>出力フォルダー:</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>出力フォルダーを選択</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>メモリが不足しています</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>グループ化:</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>ファイルのグループ化方法を選択</translation>
    </message>
    <message>
        <source>abgeschlossen</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>alle Bilder</source>
        <translation>すべての画像</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation>自動画像最適化</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>残り時間の目安</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>開始中...</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>画像を360度パノラマとして扱う</translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>処理せずに、新しい名前で出力フォルダーへファイルをコピーする</translation>
    </message>
    <message>
        <source>tooltip Dateiextension Filter wählen</source>
        <translation>この種類のファイルだけを一覧にする</translation>
    </message>
    <message>
        <source>tooltip Namensmaske LineEdit</source>
        <translation>新しいファイル名: 連続する # は番号になります（シリーズ、次に画像）</translation>
    </message>
    <message>
        <source>tooltip Originaldateien löschen</source>
        <translation>コピー後に元のファイルを削除する</translation>
    </message>
    <message>
        <source>tooltip Textfilter eingeben</source>
        <translation>名前にこのテキストを含むファイルだけを一覧にする</translation>
    </message>
    <message>
        <source>tooltip Unterverzeichnis anlegen</source>
        <translation>各シリーズのファイルをその名前のサブフォルダーに入れる</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>各画像を自動的に最適化する</translation>
    </message>
    <message>
        <source>Datei konnte nicht gelesen werden</source>
        <translation>ファイルを読み込めませんでした</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>Mask opacity</source>
        <translation>マスクの不透明度</translation>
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
        <translation>画像上のマスク表示の濃さ</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Color</source>
        <translation>マスクの表示色</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskContainer</name>
    <message>
        <source>Maske laden</source>
        <translation>マスクを読み込む</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht als Maske geladen werden. Die Maske bleibt unverändert.</source>
        <translation>ファイルをマスクとして読み込めませんでした。マスクは変更されません。</translation>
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
        <translation>このテクスチャの読み込み・保存・削除ボタンを表示</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Additional</source>
        <translation>読み込み・保存・削除ボタンを隠す</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load</source>
        <translation>画像ファイルからこのユーザーテクスチャを作成</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save</source>
        <translation>このテクスチャを画像ファイルとして保存</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Delete</source>
        <translation>このユーザーテクスチャを削除</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureGeneralControls</name>
    <message>
        <source>Schließen</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Selector</source>
        <translation>テクスチャ選択を閉じて画像に戻る</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureDatabaseControls</name>
    <message>
        <source>Texturdatenbank</source>
        <translation>テクスチャデータベース</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Database Controls</source>
        <translation>ユーザーテクスチャ全体の読み込み・保存・リセット</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load Database</source>
        <translation>テクスチャデータベースファイルを読み込む</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save Database</source>
        <translation>ユーザーテクスチャをデータベースファイルとして保存</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Reset Database</source>
        <translation>すべてのユーザーテクスチャを削除</translation>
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
        <translation>テクスチャの削除</translation>
    </message>
    <message>
        <source>Die Textur konnte nicht gelöscht werden.</source>
        <translation>テクスチャを削除できませんでした。</translation>
    </message>
    <message>
        <source>Texturdatenbank laden</source>
        <translation>テクスチャデータベースの読み込み</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation>現在のテクスチャデータベースを置き換えてもよろしいですか?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Texturdatenbank zurücksetzen</source>
        <translation>テクスチャデータベースのリセット</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation>現在のテクスチャデータベースをリセットしてもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>CSePa_CompositeControls</name>
    <message>
        <source>Bild einladen</source>
        <translation>画像の読み込み</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht geladen werden:
%1</source>
        <translation>画像を読み込めませんでした:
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
        <translation>このページの値を既定に戻す</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Selector</source>
        <translation>クリックしてこのマスクで合成する画像を選ぶ</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Tiling</source>
        <translation>画像をタイル状に繰り返す</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Auto Aspect</source>
        <translation>画像本来の縦横比を保つ</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Horizontally</source>
        <translation>画像を左右反転</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Vertically</source>
        <translation>画像を上下反転</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>縦横比</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Aspect</source>
        <translation>画像を横または縦に伸ばす</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Zoom</source>
        <translation>画像を拡大・縮小</translation>
    </message>
    <message>
        <source>Scroll horizontal</source>
        <translation>水平移動</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Horizontal</source>
        <translation>画像を左右に動かす</translation>
    </message>
    <message>
        <source>Scroll vertical</source>
        <translation>垂直移動</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Vertical</source>
        <translation>画像を上下に動かす</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>輝度</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Luminance</source>
        <translation>合成する画像を暗く・明るくする</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Selector</source>
        <translation>クリックしてこのマスクで合成するテクスチャを選ぶ</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>スケール</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Scale</source>
        <translation>画像上のテクスチャの大きさ</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Luminance</source>
        <translation>テクスチャを暗く・明るくする</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Contrast</source>
        <translation>テクスチャのコントラスト</translation>
    </message>
    <message>
        <source>GammaR</source>
        <translation>ガンマ 赤</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaR</source>
        <translation>テクスチャの赤チャンネルのガンマ</translation>
    </message>
    <message>
        <source>GammaG</source>
        <translation>ガンマ 緑</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaG</source>
        <translation>テクスチャの緑チャンネルのガンマ</translation>
    </message>
    <message>
        <source>GammaB</source>
        <translation>ガンマ 青</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaB</source>
        <translation>テクスチャの青チャンネルのガンマ</translation>
    </message>
    <message>
        <source>Color source</source>
        <translation>色の元</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Color source</source>
        <translation>色の元: テクスチャか画像か</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation>光沢</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Specularity</source>
        <translation>照らされたテクスチャの光沢</translation>
    </message>
    <message>
        <source>Image structure</source>
        <translation>画像の構造</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Image Structure</source>
        <translation>テクスチャを通して見える画像の構造の量</translation>
    </message>
    <message>
        <source>Distortion horizontal</source>
        <translation>水平の歪み</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Horizontal</source>
        <translation>画像に合わせてテクスチャを横に歪める</translation>
    </message>
    <message>
        <source>Distortion vertical</source>
        <translation>垂直の歪み</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Vertical</source>
        <translation>画像に合わせてテクスチャを縦に歪める</translation>
    </message>
</context>
<context>
    <name>TavDockWidget</name>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>書き出し -&gt; Lightroom</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>書き出し -&gt; Photoshop</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>書き出し -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>完了して結果をLightroomに送ります。</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>完了して結果をPhotoshopに送ります。</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>完了して結果をPhotoshop Elementsに送ります。</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>結果を送らずにキャンセルしてプログラムを閉じます。</translation>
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
