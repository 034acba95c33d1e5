// The retouch layer: signed corrections, in boxes of the picture's pixels,
// that the processing adds to its result just before the live clone
// stencils run. A crop that bakes a stencil's retouch into the pictures
// leaves the processed picture a little off around the spot (the processing
// is local and adapts to what it sees); the layer holds that difference, so
// the result stays the retouch the live stencil made. It belongs to the
// pictures: it is turned and cut with them and stored with them.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class QSettings;

class CRetouchLayer {
public:
    struct SBox {
        int x = 0, y = 0, w = 0, h = 0;
        // w * h * 3 values, rows top to bottom, R G B per pixel.
        std::vector<int32_t> values;
        const int32_t *at(int px, int py) const { return &values[(std::size_t(py) * std::size_t(w) + px) * 3]; }
    };

    // The most boxes a layer holds (and a project may state).
    static constexpr int kMaxBoxes = 4096;

    bool IsEmpty() const { return m_Boxes.empty(); }
    void Clear();
    const std::vector<SBox> &Boxes() const { return m_Boxes; }
    int PictureWidth() const { return m_iWidth; }
    int PictureHeight() const { return m_iHeight; }
    // The picture the boxes lie on; a new size clears the boxes.
    void SetPictureSize(int w, int h);
    // Adds a box (clipped to the picture; nothing when empty or when its
    // values do not fill it).
    void Add(SBox box);

    // The picture cut to [x1, x2) x [y1, y2): boxes are cut with it, a box
    // cut away entirely goes.
    void Crop(int x1, int y1, int x2, int y2);
    // As the exposures turn: 90 degrees clockwise, counter-clockwise, upside
    // down, left to right.
    void RotateRight();
    void RotateLeft();
    void Flip();
    void Mirror();

    // Adds the layer to a result of w x h of the picture, clamped to
    // 0..65535; a result smaller than the picture (the preview) takes each
    // pixel's nearest value, as the stencils map their coordinates. Nothing
    // when the layer is empty or belongs to a picture of another size than
    // fullW x fullH.
    void Apply(unsigned short *buffer, int w, int h, int fullW, int fullH) const;

    // Stored under group (ending in "/"); the reader takes a layer for the
    // picture w x h: counts and sizes are checked, boxes clipped to the
    // picture, and a box whose stored values do not fill it is dropped.
    void Write(QSettings &settings, const QString &group) const;
    void RemoveFrom(QSettings &settings, const QString &group) const;
    static CRetouchLayer Read(const QSettings &settings, const QString &group, int w, int h);

    bool operator==(const CRetouchLayer &o) const;

private:
    enum ETurn { eRight, eLeft, eFlip, eMirror };
    void Turn(ETurn kind);

    int m_iWidth = 0, m_iHeight = 0;
    std::vector<SBox> m_Boxes;
};
