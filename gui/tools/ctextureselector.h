// The texture selector: a modal grid of texture thumbnails for a texture
// slider's range; pressing one returns its index.
#ifndef CTEXTURESELECTOR_H
#define CTEXTURESELECTOR_H

#include "helper/helper_buffers.h"
#include "sgriddata.h"

#include <QDialog>
#include <QRect>

#include <functional>

class QButtonGroup;
class QPushButton;
class QVBoxLayout;
class TavSlider;

class CTextureSelector : public QDialog {
    Q_OBJECT
public:
    static constexpr int kNumGrids = 17;

    explicit CTextureSelector(QWidget *parent);
    ~CTextureSelector() override;

    // The chosen texture index, or the slider's own value when nothing was
    // chosen or the dialog did not open.
    int Show(const TavSlider *slider);

    void SetupGrids();
    int GetGridIdx(int count) const;
    bool ParameterValid() const;
    const SGridData *GetGridData() const;
    const SGridData &Grid(int i) const { return m_aGrids[i]; }
    QPushButton *Button(int row, int column) const { return m_apButtons[row][column]; }
    QButtonGroup *ButtonGroup() const { return m_pButtonGroup; }
    unsigned GridIndex() const { return m_uiGridIdx; }

    // The default screen's rectangle; tests give another screen.
    static std::function<QRect()> s_ScreenGeometry;
    // The modal run; tests answer without a modal loop.
    static std::function<int(CTextureSelector *)> s_RunHook;

public slots:
    void OnTextureSelected(int id);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void CreateGrid(QVBoxLayout *layout);
    void SetThumbnails();
    void RemoveThumbnails();
    static QRect ScreenGeometry();

    unsigned m_uiGridIdx = 0;
    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iValue = -1;
    int m_iMinimum = -1;
    int m_iMaximum = -1;
    int m_iCount = 0;
    Helper::CGrowingBuffer<unsigned int> m_Thumbnail;
    SGridData m_aGrids[kNumGrids];
    QPushButton *m_apButtons[SGridData::kMaxRows][SGridData::kMaxColumns] = {};
    QButtonGroup *m_pButtonGroup = nullptr;
};

#endif
