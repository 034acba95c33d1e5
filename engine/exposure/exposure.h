#pragma once
// The exposure image model: one photograph in memory with its full-size and
// preview 16-bit RGB pictures (three unsigned 16-bit values per pixel, rows
// from the top without gaps), its weight maps, metadata and series flags.
#include <QCoreApplication>
#include <QMap>
#include <QPixmap>
#include <QString>

#include <cstddef>
#include <cstdint>

struct FIBITMAP;

// Metadata titles and HTML tables per FreeImage metadata model.
struct SExifData {
    QMap<int, QString> mapTitles;
    QMap<int, QString> mapTables;
};

namespace Helper {
struct SRawSettings;
}

class IExposure {
    Q_DECLARE_TR_FUNCTIONS(IExposure)

public:
    IExposure();
    virtual ~IExposure();

    virtual bool CreateBuffer();
    virtual void ClearBuffer();

    // Fits the requested box (w, h) to the source's aspect ratio, never
    // larger than the source; false when nothing was requested.
    static bool GetScaledSize(int &w, int &h, unsigned int srcW, unsigned int srcH);
    // The same with the mode's size of this exposure as source.
    bool GetScaledSize(int &w, int &h) const;

    // The mode's sizes and picture (preview while the engine's preview flag
    // is set, else full size).
    unsigned int GetModeWidth() const;
    unsigned int GetModeHeight() const;
    unsigned short *GetModeBuffer() const;

    static void SendOutOfMemMessage();

    // Pixmaps drawn into the shared display buffer. The static forms take
    // any caller's picture; the others draw this exposure (or series).
    static QPixmap CreatePixmap(unsigned short *picture, unsigned int srcW, unsigned int srcH, unsigned int tw,
                                unsigned int th);
    QPixmap CreatePixmap(int w, int h);
    static QPixmap CreateHistogram(unsigned short *picture, unsigned int srcW, unsigned int srcH, unsigned int tw,
                                   unsigned int th, bool s1, bool s2, bool s3, bool s4, bool s5);
    QPixmap CreateHistogram(int w, int h, bool s1, bool s2, bool s3, bool s4, bool s5);

    // The shared 32-bit display picture (B, G, R, A bytes per pixel). It
    // grows on demand: every drawing asks for the bytes it needs and gets
    // null when they cannot be had, so a drawing larger than the first
    // exposure never runs past the block.
    static unsigned char *GetRGBABuffer(std::size_t bytes);
    static std::size_t GetRGBABufferSize() { return sm_uiRGBASize; }

    uint32_t m_uiWidth;
    uint32_t m_uiHeight;
    unsigned short *m_pusBuffer;
    uint32_t m_uiPreviewWidth;
    uint32_t m_uiPreviewHeight;
    unsigned short *m_pusPreviewBuffer;
    // Picture pixels per pixel of the file it was opened from: above 1 for a
    // small photo the load enlarged, below 1 for one it reduced. The view's
    // zoom reads the photo's own scale with it; 1 where not known.
    float m_fLoadScale = 1.0f;

    static uint32_t m_uiInstances;
    static unsigned char *sm_pbRGBA;
    static unsigned char sm_pbBackgroundColor[3];

protected:
    // Allocates count values, or null (no exception) when memory is short.
    static unsigned short *AllocValues(std::size_t count);
    // The pictures of CreateBuffer (both, or the preview alone for a merge
    // of the preview that needs no full-size picture beside it) and the
    // shared display buffer, their values left as the allocator gives them:
    // for a caller that writes them whole and clears what it leaves
    // unwritten. false (told) without memory.
    bool AllocatePictures();
    bool AllocatePreviewPicture();
    // Clears one picture (nothing when it is not there).
    void ClearFullPicture();
    void ClearPreviewPicture();

private:
    static std::size_t sm_uiRGBASize;

    IExposure(const IExposure &) = delete;
    IExposure &operator=(const IExposure &) = delete;
};

class CExposure : public IExposure {
    Q_DECLARE_TR_FUNCTIONS(CExposure)

public:
    CExposure();
    ~CExposure() override;

    bool CreateBuffer() override;
    void ClearBuffer() override;

    // Reading an image into the exposure: Load takes name and sizes (the
    // bitmap stays with the caller); Prepare and ConvertToExposure take the
    // bitmap over and release it in every case.
    virtual bool Load(QString const &path, FIBITMAP *bitmap);
    virtual bool Prepare(FIBITMAP *bitmap, float value);
    virtual bool ConvertToExposure(FIBITMAP *&bitmap, float value);

    // Converts a bitmap into width x height RGB48, top row first. false
    // (nothing written) for a type it cannot read or a failed conversion.
    // Transparent pixels are laid over kTransparentBackground, so the
    // picture shows and saves as it looks, never the colour hidden under them.
    static bool own_FreeImage_ConvertToRGB16(FIBITMAP *bitmap, unsigned short *dst, bool multithreaded);
    static constexpr unsigned char kTransparentBackground[3] = {255, 255, 255};
    // A picture with transparent pixels (8-bit RGBA, a palette with a
    // transparency table, 16-bit RGBA) laid over kTransparentBackground as a
    // new 16-bit RGB bitmap with the metadata; float RGBA laid over its own
    // brightest shown sample (the white of the normalised float picture) as
    // a new opaque float RGBA bitmap; null for a picture without
    // transparency. Resizing works on this one: filtered with the alpha
    // apart, the hidden colour would bleed into the edges.
    static FIBITMAP *FlattenTransparency(FIBITMAP *bitmap);
    // Unloads a bitmap as SharedPixels::Unload does (null: nothing) and
    // counts, on the calling thread, the bytes of pixels it handed back to
    // the heap; pixels in a decoder's mapping go back to the system with
    // the mapping and are not counted. HeapPixelsUnloaded is the running
    // count, so a caller compares two readings.
    static void UnloadBitmap(FIBITMAP *bitmap);
    static std::size_t HeapPixelsUnloaded();

    // Re-exposes both pictures to value; returns the new mean luminance.
    float ReExpose(float value);
    // Brightness match of a freshly converted RAW picture (target < 0: none).
    void ReExposeRAWPrv(float target);
    // Whether ConvertToExposure runs the RAW development steps of the RAW
    // development window (noise, hot pixels, dark areas, white balance,
    // colour space). A batch's series reads its pictures without them.
    bool m_bRawDevelopment = true;

    // A re-exposed copy of source (null: back to the own file).
    bool Synthetic(CExposure const *source, float value);
    // Reads the exposure's file again.
    bool Reload();

    // Metadata, read lazily from the file.
    SExifData *GetExif();
    void LoadExif();
    void ParseExif(FIBITMAP *bitmap);
    void ParseMetadata(FIBITMAP *bitmap, char const *title, int model);
    void SetDateTime(FIBITMAP *bitmap);
    // Capture time "year:month:day hour:minute:second" in seconds since
    // 1980-01-01 00:00:00 (local, no zone); -1 outside 1980..2054.
    static qint64 DateTimeFromText(QString const &text);
    // The "ExposureTime" tag's text: fills the string, the seconds and
    // returns the display text (the nearest standard shutter speed).
    QString SetExposureTimeFromText(QString const &text);
    // Degrees:minutes:seconds.hundredths as decimal degrees ("%.8f").
    static QString GPSToDecimal(QString const &text);
    QString GetGPSWEvalue() const;
    QString GetGPSNSvalue() const;

    QPixmap CreatePixmapFromWeightmap(int w, int h);

    void SetFilePath(QString const &path);
    static QString ExtractFileName(QString const &path);

    void SetISOSpeedRatings(int v) { m_iISOSpeedRatings = v; }
    void SetSourceDPIValue(int v) { m_iSourceDPIValue = v; }
    void SetDestDPIValue(int v) { m_iDestDPIValue = v; }
    void SetExposureTime(float v) { m_fExposureTime = v; }
    void SetExposureTimeString(QString v) { m_sExposureTimeString = v; }
    void SetFNumber(QString v) { m_sFNumber = v; }
    void SetCameraModel(QString v) { m_sCameraModel = v; }
    void SetCameraMaker(QString v) { m_sCameraMaker = v; }
    void SetFocalLength(QString v) { m_sFocalLength = v; }
    void SetDateTimeOriginalString(QString v) { m_sDateTimeOriginalString = v; }
    void SetDateTimeString(QString v) { m_sDateTimeString = v; }
    // Stores only the non-empty arguments.
    void SetGPSData(QString latitudeRef, QString longitudeRef, QString latitude, QString longitude);

    // Geometry: turning, mirroring and cropping the pictures and the manual
    // weight maps (the automatic maps are computed again by the merge).
    void Flip();
    void Mirror();
    void RotateRight();
    void RotateLeft();
    // Crops to x0 <= x < x1, y0 <= y < y1. A rectangle that is empty or
    // reaches outside the picture is refused: false, nothing changed.
    bool Resize(int x0, int y0, int x1, int y1, bool zoomPreview);

    QString m_sFilePath;
    QString m_sFileName;
    SExifData m_ExifData;
    bool m_bExifLoaded;
    float m_fAvgLuminance;
    float m_fGlobalWeight;
    int64_t m_iDateTime;
    int32_t m_iISOSpeedRatings;
    int32_t m_iSourceDPIValue;
    int32_t m_iDestDPIValue;
    QString m_sCameraMaker;
    QString m_sCameraModel;
    QString m_sFNumber;
    float m_fExposureTime;
    QString m_sExposureTimeString;
    QString m_sGPSLatitudeRef;
    QString m_sGPSLongitudeRef;
    QString m_sGPSLatitude;
    QString m_sGPSLongitude;
    QString m_sDateTimeString;
    QString m_sDateTimeOriginalString;
    QString m_sFocalLength;
    unsigned short *m_pusAWeight;
    unsigned short *m_pusMWeight;
    unsigned short *m_pusAWeightPreview;
    unsigned short *m_pusMWeightPreview;
    bool m_bMWeightCleared;
    bool m_bMaster;
    bool m_bDark;
    bool m_bFlat;
    bool m_bActive;
    bool m_bSynthetic;
    float m_fExposureValue;
    bool m_bSyntheticPreview;

protected:
    // Reuses an existing manual map (keeping its painting) when it holds at
    // least count values; otherwise allocates a zeroed one. false on failure.
    bool EnsureManualMap(unsigned short *&map, std::size_t &capacity, std::size_t count);
    static bool ReplaceValues(unsigned short *&map, std::size_t count);

public:
    // The four weight maps live in page mappings of their own, zero-filled
    // by the system: the automatic map of a single picture stays 0 and the
    // manual one stays 0 until the user paints, and pages nobody writes cost
    // no memory (a 24-megapixel photo would otherwise hold 96 MB of zeros).
    // AllocMap gives count zeroed values or null; FreeMap releases a map of
    // AllocMap (null is fine); ZeroMap sets the whole map to 0 and hands its
    // pages back.
    static unsigned short *AllocMap(std::size_t count);
    static void FreeMap(unsigned short *map);
    static void ZeroMap(unsigned short *map);

protected:
    // Frees the picture, its preview and the automatic weight maps before a
    // new conversion (the manual maps keep their painting).
    void ReleaseConvertedBuffers();
    // The RAW development steps on the converted full-size picture; false
    // when one ran out of memory.
    bool DevelopRaw(const Helper::SRawSettings &raw, bool showOutput);

    // Values the manual maps can hold, so that a reused map is never overrun.
    std::size_t m_uiMWeightCapacity = 0;
    std::size_t m_uiMWeightPreviewCapacity = 0;

private:
    // The weight maps of CreateBuffer, and their clearing of ClearBuffer.
    bool CreateMaps();
    void ClearMaps();
    // CreateBuffer for a conversion, which writes the full-size picture
    // whole: that picture is not cleared first.
    bool CreateBufferForConversion();

    template <int C>
    static void Turn(unsigned short *data, unsigned short *temp, unsigned int w, unsigned int h, int op);
    void TurnAll(int op);
};

// The batch window's exposure: keeps only the weight maps of the mode.
class CExposureBatch : public CExposure {
public:
    CExposureBatch();
    ~CExposureBatch() override;

    bool CreateBuffer() override;
    void ClearBuffer() override;

    bool Load(QString const &path, FIBITMAP *bitmap) override;
    bool Prepare(FIBITMAP *bitmap, float value) override;
    bool ConvertToExposure(FIBITMAP *&bitmap, float value) override;

    // The listing's road: the bitmap may be a reduced decode of the file (a
    // JPEG decoded at 1/2 to 1/8 of its size by its own scaling), width and
    // height are the picture's true upright size. The exposure takes that
    // size and makes only its preview (zoomed from the bitmap) and the
    // preview's maps; no full-size picture is made. false for a picture
    // with a side below 500 pixels, a bitmap larger than the size given or
    // a lack of memory (said).
    bool LoadReduced(QString const &path, FIBITMAP *bitmap, unsigned width, unsigned height);
};
