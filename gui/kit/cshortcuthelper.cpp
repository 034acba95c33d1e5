/*
 * Resolves named shortcuts from an INI file and remembers each result by category and name.
 * SetCategory() has to come first, because the lookup by name and modifier reads "category/name"
 * and gives an empty sequence without a category. CreateShortcut() goes through the same lookup,
 * so its sequences are remembered too. The count and index queries read only this memory, never
 * the file, and therefore know a name only after it has been resolved. The remembered entries are
 * heap objects owned by the helper.
 */
#include "cshortcuthelper.h"

#include "helper/helper_types.h"

#include <QCoreApplication>
#include <QSettings>
#include <QShortcut>
#include <QWidget>

CShortcutHelper::CShortcutHelper(const QString &path)
{
    // A missing file reads as empty.
    m_pSettings = new QSettings(path, QSettings::IniFormat);
}

// QShortcut objects made by CreateShortcut() are not touched here; they live and die with their
// parent widgets.
CShortcutHelper::~CShortcutHelper()
{
    DestroyShortcutList();
    delete m_pSettings;
}

QString CShortcutHelper::DefaultFilePath()
{
    QString folder = QCoreApplication::applicationDirPath();
    // Cuts off the last folder: "/opt/app/bin" becomes "/opt/app", and the result is
    // "/opt/app/settings/shortcuts.ini". The path is returned whether or not the file exists.
    const int slash = folder.lastIndexOf('/');
    if (slash >= 0)
        folder.truncate(slash);
    return folder + "/settings/" + "shortcuts.ini";
}

void CShortcutHelper::SetCategory(const QString &category) { m_sCategory = category; }

// The form of the stored text picks one of three readings: a standard key name, a Qt key name or
// plain shortcut text. A missing or empty entry returns early and is not recorded.
QKeySequence CShortcutHelper::GetShortcut(const QString &name, EModifier modifier)
{
    QKeySequence sequence;
    if (m_sCategory.isEmpty() || !m_pSettings)
        return sequence;

    // Category "View" and name "Left" give "View/Left", which is the key Left under [View] in the
    // INI file. The two-argument arg() fills both places in one pass, so a "%2" inside the
    // category is not replaced again.
    const QString key = QString("%1/%2").arg(m_sCategory, name);
    if (!m_pSettings->contains(key))
        return sequence;
    // QSettings reads unquoted commas as a list, and a list of several parts gives an empty string
    // here. A multi-step sequence such as "Ctrl+K, Ctrl+C" therefore has to be quoted in the file.
    QString value = m_pSettings->value(key).toString();
    if (value.isEmpty())
        return sequence;

    if (value.left(14) == "QKeySequence::") {
        value.remove(0, 14);
        // "QKeySequence::Copy" leaves "Copy", which Qt maps to the platform's own binding, such as
        // Ctrl+C on Windows. The modifier plays no part in this branch.
        sequence = QKeySequence(TranslateStandardKey(value));
    } else if (value.left(4) == "Qt::") {
        value.remove(0, 4);
        // Modifiers are bits beside the key code, so "Qt::Key_Left" with eSHIFT becomes Shift+Left
        // by a simple OR.
        int code = TranslateKey(value);
        if (modifier == eSHIFT)
            code |= int(Qt::SHIFT);
        else if (modifier == eCTRL)
            code |= int(Qt::CTRL);
        sequence = QKeySequence(code);
    } else if (modifier == eSHIFT || modifier == eCTRL) {
        // A sequence made of a modifier alone prints as "Shift+" or "Ctrl+", which serves as the
        // prefix: "F" with eCTRL becomes "Ctrl+F", and "Alt+F" becomes "Ctrl+Alt+F".
        const QKeySequence flag(modifier == eSHIFT ? int(Qt::SHIFT) : int(Qt::CTRL));
        sequence = QKeySequence(QString("%1%2").arg(flag.toString(QKeySequence::PortableText), value));
    } else {
        sequence = QKeySequence(value);
    }

    AddShortcutToList(name, sequence);
    return sequence;
}

QShortcut *CShortcutHelper::CreateShortcut(QWidget *parent, const QString &name, EModifier modifier)
{
    const QKeySequence sequence = GetShortcut(name, modifier);
    // Callers must expect null here: a QShortcut with an empty sequence could never fire.
    if (sequence.isEmpty())
        return nullptr;
    auto *shortcut = new QShortcut(sequence, parent);
    shortcut->setContext(Qt::WindowShortcut);
    return shortcut;
}

int CShortcutHelper::GetNumberOfShortcuts(const QString &category, const QString &name) const
{
    // FindKey() accepts the null that FindCategory() returns for an unknown category, so both
    // unknown cases end as a count of 0.
    const SKeyEntry *key = FindKey(FindCategory(category), name);
    return key ? static_cast<int>(key->m_Sequences.size()) : 0;
}

// Unlike the overload with a modifier, this one ignores the current category and does not read the
// settings. Indexes follow the order of first resolution; an invalid one gives an empty sequence.
QKeySequence CShortcutHelper::GetShortcut(const QString &category, const QString &name, int index) const
{
    const SKeyEntry *key = FindKey(FindCategory(category), name);
    if (!key || !Helper::MathIsIndexValid(index, static_cast<int>(key->m_Sequences.size())))
        return QKeySequence();
    return key->m_Sequences[index];
}

void CShortcutHelper::DestroyShortcutList()
{
    for (SCategoryEntry *category : m_List) {
        // The category holds raw pointers and would not free its keys itself, so they go first.
        qDeleteAll(category->m_Keys);
        delete category;
    }
    // Without this, a later lookup or the destructor's own call would reach deleted entries.
    m_List.clear();
}

// Names are compared exactly, including case. The returned entry stays owned by the list and is
// gone after DestroyShortcutList().
CShortcutHelper::SCategoryEntry *CShortcutHelper::FindCategory(const QString &name) const
{
    for (SCategoryEntry *category : m_List)
        if (category->m_sName == name)
            return category;
    return nullptr;
}

CShortcutHelper::SKeyEntry *CShortcutHelper::FindKey(const SCategoryEntry *entry, const QString &name) const
{
    if (!entry)
        return nullptr;
    for (SKeyEntry *key : entry->m_Keys)
        if (key->m_sName == name)
            return key;
    return nullptr;
}

// Creates the category and key entries on first use. Resolving "F" plain and then with eSHIFT
// leaves two sequences under one name; resolving either again adds nothing.
void CShortcutHelper::AddShortcutToList(const QString &name, const QKeySequence &sequence)
{
    if (m_sCategory.isEmpty() || name.isEmpty() || sequence.isEmpty())
        return;
    SCategoryEntry *category = FindCategory(m_sCategory);
    if (!category) {
        category = new SCategoryEntry;
        category->m_sName = m_sCategory;
        m_List.append(category);
    }
    SKeyEntry *key = FindKey(category, name);
    if (!key) {
        key = new SKeyEntry;
        key->m_sName = name;
        category->m_Keys.append(key);
    }
    if (!key->m_Sequences.contains(sequence))
        key->m_Sequences.append(sequence);
}

// Expects the name without its "QKeySequence::" prefix and in exact case. An unlisted name gives
// UnknownKey, from which Qt builds an empty sequence, so GetShortcut() records nothing for it.
QKeySequence::StandardKey CShortcutHelper::TranslateStandardKey(const QString &name) const
{
    static const struct {
        const char *name;
        QKeySequence::StandardKey key;
    } keys[] = {
        {"HelpContents", QKeySequence::HelpContents},
        {"WhatsThis", QKeySequence::WhatsThis},
        {"Open", QKeySequence::Open},
        {"Close", QKeySequence::Close},
        {"Save", QKeySequence::Save},
        {"New", QKeySequence::New},
        {"Delete", QKeySequence::Delete},
        {"Cut", QKeySequence::Cut},
        {"Copy", QKeySequence::Copy},
        {"Paste", QKeySequence::Paste},
        {"Undo", QKeySequence::Undo},
        {"Redo", QKeySequence::Redo},
        {"Back", QKeySequence::Back},
        {"Forward", QKeySequence::Forward},
        {"Refresh", QKeySequence::Refresh},
        {"ZoomIn", QKeySequence::ZoomIn},
        {"ZoomOut", QKeySequence::ZoomOut},
        {"Print", QKeySequence::Print},
        {"AddTab", QKeySequence::AddTab},
        {"NextChild", QKeySequence::NextChild},
        {"PreviousChild", QKeySequence::PreviousChild},
        {"Find", QKeySequence::Find},
        {"FindNext", QKeySequence::FindNext},
        {"FindPrevious", QKeySequence::FindPrevious},
        {"Replace", QKeySequence::Replace},
        {"SelectAll", QKeySequence::SelectAll},
        {"Bold", QKeySequence::Bold},
        {"Italic", QKeySequence::Italic},
        {"Underline", QKeySequence::Underline},
        {"MoveToNextChar", QKeySequence::MoveToNextChar},
        {"MoveToPreviousChar", QKeySequence::MoveToPreviousChar},
        {"MoveToNextWord", QKeySequence::MoveToNextWord},
        {"MoveToPreviousWord", QKeySequence::MoveToPreviousWord},
        {"MoveToNextLine", QKeySequence::MoveToNextLine},
        {"MoveToPreviousLine", QKeySequence::MoveToPreviousLine},
        {"MoveToNextPage", QKeySequence::MoveToNextPage},
        {"MoveToPreviousPage", QKeySequence::MoveToPreviousPage},
        {"MoveToStartOfLine", QKeySequence::MoveToStartOfLine},
        {"MoveToEndOfLine", QKeySequence::MoveToEndOfLine},
        {"MoveToStartOfBlock", QKeySequence::MoveToStartOfBlock},
        {"MoveToEndOfBlock", QKeySequence::MoveToEndOfBlock},
        {"MoveToStartOfDocument", QKeySequence::MoveToStartOfDocument},
        {"MoveToEndOfDocument", QKeySequence::MoveToEndOfDocument},
        {"SelectNextChar", QKeySequence::SelectNextChar},
        {"SelectPreviousChar", QKeySequence::SelectPreviousChar},
        {"SelectNextWord", QKeySequence::SelectNextWord},
        {"SelectPreviousWord", QKeySequence::SelectPreviousWord},
        {"SelectNextLine", QKeySequence::SelectNextLine},
        {"SelectPreviousLine", QKeySequence::SelectPreviousLine},
        {"SelectNextPage", QKeySequence::SelectNextPage},
        {"SelectPreviousPage", QKeySequence::SelectPreviousPage},
        {"SelectStartOfLine", QKeySequence::SelectStartOfLine},
        {"SelectEndOfLine", QKeySequence::SelectEndOfLine},
        {"SelectStartOfBlock", QKeySequence::SelectStartOfBlock},
        {"SelectEndOfBlock", QKeySequence::SelectEndOfBlock},
        {"SelectStartOfDocument", QKeySequence::SelectStartOfDocument},
        {"SelectEndOfDocument", QKeySequence::SelectEndOfDocument},
        {"DeleteStartOfWord", QKeySequence::DeleteStartOfWord},
        {"DeleteEndOfWord", QKeySequence::DeleteEndOfWord},
        {"DeleteEndOfLine", QKeySequence::DeleteEndOfLine},
        {"InsertParagraphSeparator", QKeySequence::InsertParagraphSeparator},
        {"InsertLineSeparator", QKeySequence::InsertLineSeparator},
        {"SaveAs", QKeySequence::SaveAs},
        {"Preferences", QKeySequence::Preferences},
        {"Quit", QKeySequence::Quit},
    };
    for (const auto &k : keys)
        if (name == QLatin1String(k.name))
            return k.key;
    return QKeySequence::UnknownKey;
}

// Knows just the keys in this table, again without the prefix; letters and function keys are
// written as plain text in the file instead.
int CShortcutHelper::TranslateKey(const QString &name) const
{
    static const struct {
        const char *name;
        Qt::Key key;
    } keys[] = {
        {"Key_Left", Qt::Key_Left},   {"Key_Right", Qt::Key_Right}, {"Key_Up", Qt::Key_Up},
        {"Key_Down", Qt::Key_Down},   {"Key_Plus", Qt::Key_Plus},   {"Key_Minus", Qt::Key_Minus},
        {"Key_Space", Qt::Key_Space}, {"Key_Enter", Qt::Key_Enter},
    };
    for (const auto &k : keys)
        if (name == QLatin1String(k.name))
            return int(k.key);
    // No key in the table has the code 0, so it marks an unknown name.
    return 0;
}
