// The EXIF dock: the metadata of the loaded image in eight collapsible
// sections (one per metadata model), and a button that opens the image's GPS
// position in a web map.
#ifndef TAVEXIFDOCKWIDGET_H
#define TAVEXIFDOCKWIDGET_H

#include "services/tavclosabledockwidget.h"

#include <QString>
#include <QUrl>

class CExposure;
class QPushButton;
class QTextBrowser;
class TavCollapsible;
class TavDocument;
struct SExifData;

class TavExifDockwidget : public TavClosableDockWidget {
    Q_OBJECT
public:
    // document: the open document whose master exposure is shown; null
    // shows none.
    TavExifDockwidget(const QString &title, QWidget *parent, TavDocument *document,
                      Qt::WindowFlags flags = Qt::WindowFlags());

    void UpdateExif(CExposure *exposure);
    // Forgets the exposure whose data it shows (it is about to go): empty
    // sections and the plain title, so nothing reads the freed data later.
    void ResetExif();
    void ShowDefaultCategories();
    // The web map page centred on a position given as signed decimal degrees.
    static QUrl MapUrl(const QString &latitude, const QString &longitude);
    // The exposure's position as signed decimal degrees ("%.8f"): south and
    // west count negative; empty when the picture has no position.
    static QString SignedLatitude(const CExposure *exposure);
    static QString SignedLongitude(const CExposure *exposure);

    static constexpr int kSections = 8;
    TavCollapsible *m_pSections[kSections] = {};
    QTextBrowser *m_pBrowsers[kSections] = {};
    QPushButton *m_pGPSButton = nullptr;
    SExifData *m_pExif = nullptr;

public slots:
    void resizeContent();
    void gpsButtonClicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    CExposure *MasterExposure() const;

    TavDocument *m_pDocument = nullptr;
};

#endif
