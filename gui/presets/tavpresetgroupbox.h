// One preset of the presets dock: a group box titled with the preset's name
// whose body is a thumbnail of the current picture processed with that
// preset. The tile owns its filter stack, read from the preset file.
#ifndef TAVPRESETGROUPBOX_H
#define TAVPRESETGROUPBOX_H

#include <QGroupBox>
#include <QString>

class CPostProcessing;
class QPushButton;
class TavExposureLabel;

class TavPresetGroupBox : public QGroupBox {
    Q_OBJECT
public:
    TavPresetGroupBox(QWidget *parent, bool editable);
    ~TavPresetGroupBox() override;

    // Binds the tile to a preset file and reads the preset from it.
    void SetSettingsPath(const QString &path);
    // The preset's name (with its category) as the user reads it; the tile's
    // title() holds it with "&" escaped.
    QString PresetName() const;
    void SetLabelHighlight(bool highlight);
    bool IsLabelHighlighted() const;
    // Renders the thumbnail from the current picture; nothing without one.
    void UpdatePostProcessingInternal();
    void UpdateLabelPixmap();
    void ClearLabel();
    void HideAllButtons();
    void SetReloadButtonEnabledState(bool enabled);
    // The changed mark: the preset in memory differs from its file.
    bool IsChanged() const;
    void SetChanged();

    TavExposureLabel *m_pLabel = nullptr;
    QPushButton *m_pRenameButton = nullptr;
    QPushButton *m_pResetButton = nullptr;
    QPushButton *m_pSaveButton = nullptr;
    QPushButton *m_pCopyButton = nullptr;
    QPushButton *m_pDeleteButton = nullptr;
    CPostProcessing *m_pPostProcessing = nullptr;
    bool m_bUserPreset = false;
    bool m_bCalculated = false;
    bool m_bPreviewDone = false;
    bool m_bVisible = true;
    bool m_bEditable = false;
    bool m_bFaulty = false;

signals:
    void labelClicked(TavPresetGroupBox *pPresetGroupBox);
    void copyPresetClicked(TavPresetGroupBox *pPresetGroupBox, QString DisplayName);
    void deletePresetClicked(TavPresetGroupBox *pPresetGroupBox);

public slots:
    void labelClicked();
    void renameClicked();
    void reloadButtonClicked();
    void reloadClicked(bool bForceUpdate, bool askforreload);
    // Writes the preset to its file; false (and a message) when it cannot.
    bool saveClicked();
    void copyClicked();
    void deleteClicked();

private:
    void ShowPresetName();
    QPushButton *CreateButton(const char *icon, const char *tip);
    // With safety questions on, asks `question` ("%1": the preset's name) and
    // says whether the user answered yes; without them, always true.
    bool Confirmed(const QString &title, const QString &question);
};

#endif
