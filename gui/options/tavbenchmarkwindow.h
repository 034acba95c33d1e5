// The benchmark window: an animation that turns and warps a 512 x 512 test
// picture with the library's rotate and warp kernels, through the same
// executor as every filter, and shows how many frames a second the
// calculation reaches.
#ifndef TAVBENCHMARKWINDOW_H
#define TAVBENCHMARKWINDOW_H

#include "services/tavinfodialog.h"

#include <QString>
#include <QTimer>

#include <vector>

class QLabel;
class QPushButton;

class TavBenchmarkWindow : public TavInfoDialog {
    Q_OBJECT
public:
    static const int kSize = 512;

    explicit TavBenchmarkWindow(QWidget *parent);
    ~TavBenchmarkWindow() override;

    void CloseControlled() override;

    // One animation step: rotate and warp the test picture into the frame
    // buffer and show it. Returns the sum of the two kernels' results.
    int RunFrame();
    bool IsRunning() const { return m_Timer.isActive(); }
    int FrameCount() const { return m_iFrames; }
    const std::vector<unsigned short> &Frame() const { return m_Frame; }
    // The test picture (made on first use).
    const std::vector<unsigned short> &TestPicture();
    // The test picture: a smooth colour field with a grid, so turning and
    // warping are plain to see.
    static std::vector<unsigned short> MakeTestPicture();

public slots:
    void startClicked();
    void stopAnimation();
    // Every way out stops the animation.
    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void ShowFrame();

    std::vector<unsigned short> m_Picture;
    std::vector<unsigned short> m_Frame;
    QLabel *m_pImageLabel = nullptr;
    QLabel *m_pResultLabel = nullptr;
    QPushButton *m_pStartButton = nullptr;
    QPushButton *m_pCloseButton = nullptr;
    QTimer m_Timer;
    int m_iFrames = 0;
    double m_dKernelMs = 0.0;
};

#endif
