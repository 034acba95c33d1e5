// The program's keyboard shortcuts: read from the installation's
// "shortcuts.ini", turned into key sequences and QShortcut objects, and
// recorded by category and name for the list of shortcuts in force.
#ifndef SHORTCUTHELPER_H
#define SHORTCUTHELPER_H

#include <QKeySequence>
#include <QList>
#include <QString>

class QSettings;
class QShortcut;
class QWidget;

class CShortcutHelper {
public:
    enum EModifier { eNONE = 0, eSHIFT = 1, eCTRL = 2 };

    struct SKeyEntry {
        QString m_sName;
        QList<QKeySequence> m_Sequences;
    };

    struct SCategoryEntry {
        QString m_sName;
        QList<SKeyEntry *> m_Keys;
    };

    explicit CShortcutHelper(const QString &path);
    ~CShortcutHelper();
    CShortcutHelper(const CShortcutHelper &) = delete;
    CShortcutHelper &operator=(const CShortcutHelper &) = delete;

    // "settings/shortcuts.ini" in the installation folder, the parent of the
    // executable's folder.
    static QString DefaultFilePath();

    void SetCategory(const QString &category);
    // Resolves the name in the current category and records a non-empty result.
    QKeySequence GetShortcut(const QString &name, EModifier modifier);
    // A window-wide shortcut owned by the parent, or null when none is configured.
    QShortcut *CreateShortcut(QWidget *parent, const QString &name, EModifier modifier);

    int GetNumberOfShortcuts(const QString &category, const QString &name) const;
    QKeySequence GetShortcut(const QString &category, const QString &name, int index) const;

    void DestroyShortcutList();
    QKeySequence::StandardKey TranslateStandardKey(const QString &name) const;
    int TranslateKey(const QString &name) const;

private:
    SCategoryEntry *FindCategory(const QString &name) const;
    SKeyEntry *FindKey(const SCategoryEntry *entry, const QString &name) const;
    void AddShortcutToList(const QString &name, const QKeySequence &sequence);

    QSettings *m_pSettings = nullptr;
    QString m_sCategory;
    QList<SCategoryEntry *> m_List;
};

#endif
