// The view of the compare dock: two versions of the current picture, split by
// the divider line, rendered by the image library into an ARGB buffer.
#ifndef CCOMPARELABEL_H
#define CCOMPARELABEL_H

#include "ccomparedivider.h"
#include "gui_handlelabel.h"
#include "helper/helper_buffers.h"

class CLuminanceLabel;
class IMainWindowAccess;
class TavDocument;

class CCompareLabel : public GUI::CHandleLabel {
    Q_OBJECT
public:
    // document: where the two pictures come from; null shows none.
    // window: the main window whose post-processing action and options
    // window the label follows; null for a label of its own.
    CCompareLabel(QWidget *parent, TavDocument *document, IMainWindowAccess *window = nullptr);
    ~CCompareLabel() override;

    void Update(unsigned int uiMode, bool bFlipSide, bool bGrey, const CLuminanceLabel *pLuminance);
    void SetOrientation(CCompareDivider::EOrientation orientation) { m_pDivider->SetOrientation(orientation); }
    void Reset() { m_pDivider->Reset(); }
    bool IsCompareAvailable() const { return m_pDivider->IsAvailable(); }
    std::pair<Helper::SRangedPointRel, Helper::SRangedPointRel> GetDividerPointsRel() const
    {
        return m_pDivider->GetDividerPointsRel();
    }
    CCompareDivider *GetDivider() const { return m_pDivider; }

    // The two pictures (16-bit RGB) from the main window: before and after
    // the filter stack in post-processing mode, the loaded master and the
    // merged picture otherwise.
    virtual unsigned short *GetLeftBuffer(int &width, int &height) const;
    virtual unsigned short *GetRightBuffer(int &width, int &height) const;
    bool GetLeftShowGamma() const;
    bool GetRightShowGamma() const;

signals:
    void SigUpdate();

protected:
    void HandlesChanged(QEvent::Type) override { emit SigUpdate(); }
    void paintEvent(QPaintEvent *event) override;

private:
    // True while the window's post-processing action is checked.
    bool PostProcessingMode() const;

    TavDocument *m_pDocument = nullptr;
    IMainWindowAccess *m_pWindow = nullptr;
    Helper::CGrowingBuffer<unsigned int> m_Buffer;
    CCompareDivider *m_pDivider = nullptr;
};

#endif
