// The film-type panel "Filmtyp" of the post-processing dock (hidden): the
// catalogue of film types with its table of values, the intensity and
// graining sliders, and its share of the dock's project record and of what a
// run reads. The dock builds it; the widgets are the dock's children.
#ifndef CFILMTYPEPANEL_H
#define CFILMTYPEPANEL_H

#include "postprocessing/panels/spostprocessingdockproject.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;
class IPanelHost;
class TavSlider;
struct SPostProcessingDockState;

namespace GUI {
class CComboBox;
class QLineEditExt;
}

// A plain QObject without its own meta-object: its texts keep the dock's
// translation context, and the controls reach it by member-function
// connections only.
class CFilmTypePanel : public QObject {
    // The tests set up and read the private state through this.
    friend struct TavPostProcessingDockTestAccess;

public:
    explicit CFilmTypePanel(IPanelHost *host);

    // Film type "Filmtyp": the combo box's item data is the film-type number,
    // the row of m_fFilmTypValues the processing reads (25 values per row, in
    // the order of the catalogue's attributes gradation .. whitepoint).
    static constexpr int kFilmTypeRows = 512;
    static constexpr int kFilmTypeColumns = 25;
    void InitializeFilmtypes();
    // The panel's group box and combo box; null until they are built.
    QGroupBox *GroupBox() const { return m_pFilmTypGroupBox; }
    const GUI::CComboBox *ComboBox() const { return m_pFilmTypComboBox; }
    // The panel's share of the dock's project record and of a run's snapshot.
    // Loading starts the film type over at the first catalogue entry.
    void ToProjectState(SPostProcessingDockProject &r) const;
    void ApplyProjectState(const SPostProcessingDockProject &r);
    void FillSnapshot(SPostProcessingDockState &s) const;
    // Reads a film-type catalogue into the combo box and the table (both
    // emptied first, no slot runs); returns the names it accepted, as logged.
    int CurrentFilmTyp() const;

private:
    // The slot handlers and the helpers only the panel itself calls; the tests
    // reach them through their access struct.
    QStringList ReadFilmTypeCatalogue(const QString &path);
    static QString FilmTypeCatalogueFile();
    void handleFilmTypIndexChanged();
    void SetFilmTypPrePost();
    // Handlers of the controls.
    void filmTypIndexChanged();
    void filmTypResetButtonClicked();
    void filmTypeTypBrowserButtonClicked();
    void filmTypPreButtonClicked();
    void filmTypPostButtonClicked();
    void filmTypIntensitySliderChanged();
    void filmTypGrainingSliderChanged();

    // The table that pairs the controls with the project record's fields,
    // the before/after order's own pair of steps, and the start over at the
    // first catalogue entry that taking a record back begins with.
    struct SProjectFields;
    void FillFilmTypPrePost(SPostProcessingDockProject &r) const;
    void ApplyFilmTypPrePost(const SPostProcessingDockProject &r);
    void StartFilmTypeOver();

    IPanelHost *m_pHost;
    // The dock: the widget the controls are children of.
    QWidget *m_pDock;
    QGroupBox *m_pFilmTypGroupBox = nullptr;
    QPushButton *m_pFilmTypResetButton = nullptr;
    QPushButton *m_pFilmTypBrowserButton = nullptr;
    GUI::CComboBox *m_pFilmTypComboBox = nullptr;
    QPushButton *m_pFilmTypPreButton = nullptr;
    QPushButton *m_pFilmTypPostButton = nullptr;
    TavSlider *m_pFilmTypIntensitySlider = nullptr;
    TavSlider *m_pFilmTypGrainingSlider = nullptr;
    float m_fFilmTypValues[kFilmTypeRows][kFilmTypeColumns] = {};
};

#endif
