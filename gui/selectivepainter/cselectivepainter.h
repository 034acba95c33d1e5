// Stand-in until this window is built: the final class name, the
// constructor the main window calls and the signals it connects. Its data
// (masks, composite pictures, brush records) and their project storage are
// the real ones.
#ifndef CSELECTIVEPAINTER_H
#define CSELECTIVEPAINTER_H

#include <QDialog>

#include <QString>

#include <memory>

#include "helper/helper_types.h"
#include "project/iproject.h"

class CSePa_ImageContainer;
class CSePa_MaskContainer;
class CSePa_PaintParamSet;
class CSePa_ProjectStorage;

class CSelectivePainter : public QDialog, public IProject
{
    Q_OBJECT
public:
    static const QString STR_DIR_NAME;
    static const QString ID_FILE_VERSION_MAJOR;
    static const QString ID_FILE_VERSION_MINOR;

    explicit CSelectivePainter(QWidget* parent);
    ~CSelectivePainter() override;
    // The painted masks follow every geometry change of the source picture.
    void Crop(const Helper::CRect&) {}
    void RotateLeft() {}
    void RotateRight() {}
    void Flip() {}
    void Mirror() {}

    // folder + "/SelectivePainter.ini"
    static QString SettingsFilepath(const QString& folder);

    // Project participant: everything goes into the folder "SelectivePainter"
    // of the project's data folder.
    void SaveProject(QSettings& settings, const QString& dataFolder) const override;
    void LoadProject(QSettings& settings, const QString& dataFolder) override;

    CSePa_MaskContainer* MaskContainer() const { return m_pMaskContainer; }
    CSePa_ImageContainer* ImageContainer() const { return m_pImageContainer; }
    CSePa_PaintParamSet* PaintParams() const { return m_pPaintParams.get(); }

private:
    CSePa_MaskContainer* m_pMaskContainer = nullptr;
    CSePa_ImageContainer* m_pImageContainer = nullptr;
    std::unique_ptr<CSePa_PaintParamSet> m_pPaintParams;
    std::unique_ptr<CSePa_ProjectStorage> m_pStorage;
};

#endif
