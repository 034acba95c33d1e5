#ifndef CSELECTIVEPAINTER_H
#define CSELECTIVEPAINTER_H

#include <QString>

#include <exception>
#include <functional>
#include <memory>

#include "gui_dialog.h"
#include "helper/helper_buffers.h"
#include "helper/helper_types.h"
#include "project/iproject.h"
#include "ssepa_data.h"

class IMainWindowAccess;
class CShortcutHelper;
class CSePa_CentralControls;
class CSePa_ImageContainer;
class CSePa_MainControls;
class CSePa_MaskContainer;
class TavDocument;
class CSePa_MaskControls;
class CSePa_MaskDisplayControls;
class CSePa_PageControls;
class CSePa_PaintControls;
class CSePa_Painter;
class CSePa_PaintParamSet;
class CSePa_ProjectStorage;

// The modal window in which the user paints local adjustments: masks that
// say where an effect applies. It owns the masks, the composite pictures,
// the painter and the panels, and is the one way the rest of the program
// reaches selective painting: open it, make the masks follow a geometry
// change of the picture, clear it, save and load it with the project, and
// read the block through which the processing applies the masks.
class CSelectivePainter : public GUI::CDialog, public IProject {
    Q_OBJECT
public:
    static const QString STR_DIR_NAME;
    static const QString ID_FILE_VERSION_MAJOR;
    static const QString ID_FILE_VERSION_MINOR;

    // The pictures the window works on: the processing's output (hdr false)
    // and the series' working picture (hdr true). The program asks the main
    // window; tests hand in their own.
    static std::function<Helper::SImageMetric(bool hdr)> s_PictureProvider;

    // document: the open document the window paints on; null for a window
    // of its own (its pictures then come from the provider or are empty).
    // window: the main window's services (file dialogs, user textures); by
    // default those of parent when it is the main window.
    CSelectivePainter(QWidget *parent, TavDocument *document, IMainWindowAccess *window = nullptr);
    ~CSelectivePainter() override;

    // Opens the window on the current picture; true when it ran and was
    // closed by the user, false when it could not be opened.
    bool Show();
    // Whether the last Show() changed what the window paints (masks, their
    // effects, pictures, brushes): merely looking changes nothing.
    bool ChangedByLastShow() const { return m_bChangedByLastShow; }
    bool Init();
    void Exit();
    void Clear();
    void Update(unsigned int flags);

    void Crop(const Helper::CRect &rect);
    // The main window's crop of the picture: `rect` in pixels of a picture
    // of `picture`'s size, the masks wanted at `target` (the size the
    // processing works at on the cut picture) afterwards. Masks and
    // composite pictures kept at another resolution than the picture take
    // the same part of themselves.
    void Crop(const Helper::CRect &rect, const Helper::CSize &picture, const Helper::CSize &target);
    void RotateLeft();
    void RotateRight();
    void Flip();
    void Mirror();
    void CreateShortcuts(CShortcutHelper *helper);
    void ProcessException(const std::exception &e, bool clear);

    SSePa_Data *GetData() const;
    Helper::SImageMetric GetSourceImage() const;
    Helper::SImageMetric GetHDRImage() const;
    // folder + "/SelectivePainter.ini"
    static QString SettingsFilepath(const QString &folder);

    void SaveProject(QSettings &settings, const QString &dataFolder) const override;
    void LoadProject(QSettings &settings, const QString &dataFolder) override;

    CSePa_MaskContainer *MaskContainer() const { return m_pMaskContainer; }
    CSePa_ImageContainer *ImageContainer() const { return m_pImageContainer; }
    CSePa_PaintParamSet *PaintParams() const { return m_pPaintParams.get(); }
    CSePa_Painter *Painter() const { return m_pPainter; }
    CSePa_PaintControls *PaintControls() const { return m_pPaintControls; }
    CSePa_CentralControls *CentralControls() const { return m_pCentralControls; }
    CSePa_MainControls *MainControls() const { return m_pMainControls; }
    CSePa_MaskDisplayControls *MaskDisplayControls() const { return m_pMaskDisplayControls; }
    CSePa_MaskControls *MaskControls() const { return m_pMaskControls; }
    CSePa_PageControls *PageControls() const { return m_pPageControls; }

signals:
    void SigResetSelector();

public slots:
    void reject() override;
    void OnClose();
    void OnUpdate(quint32 uiUpdateFlags);

    // The main window's services (its file dialogs and user textures) when
    // the window was made with the main window as its parent; null otherwise.
    IMainWindowAccess *MainWindow() const { return m_pMainWindow; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    template <typename F>
    void Geometry(F transform);
    void Transform(int task);
    // A digest of everything the window keeps for the document.
    QByteArray Fingerprint() const;

    TavDocument *m_pDocument = nullptr;
    IMainWindowAccess *m_pMainWindow = nullptr;
    bool m_bChangedByLastShow = false;
    int m_iWidth = 0;
    int m_iHeight = 0;
    CSePa_MaskContainer *m_pMaskContainer = nullptr;
    CSePa_ImageContainer *m_pImageContainer = nullptr;
    std::unique_ptr<CSePa_PaintParamSet> m_pPaintParams;
    std::unique_ptr<CSePa_ProjectStorage> m_pStorage;
    CSePa_Painter *m_pPainter = nullptr;
    CSePa_PaintControls *m_pPaintControls = nullptr;
    CSePa_CentralControls *m_pCentralControls = nullptr;
    CSePa_MainControls *m_pMainControls = nullptr;
    CSePa_MaskDisplayControls *m_pMaskDisplayControls = nullptr;
    CSePa_MaskControls *m_pMaskControls = nullptr;
    CSePa_PageControls *m_pPageControls = nullptr;
};

#endif
