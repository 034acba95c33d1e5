// The texts of the main window, its docks and tool bars, and of the options,
// crop, selective-painter, RAW development, RAW adjustment and batch windows
// are shown whole in every language the program ships: at the common screen
// sizes no label or closed list box is narrower than its text, and the texts
// of one slider's row (its ends, name, value and unit) neither overlap nor
// run together.
#include "mainwindow/tavmainwindow.h"
#include "tavmainwindow_testaccess.h"

#include "tools/ccropwindow.h"
#include "raw/crawmodule.h"
#include "options/options.h"
#include "selectivepainter/cselectivepainter.h"
#include "services/tavmessagebox.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "tavslider.h"
#include "ts_translator.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QPushButton>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include "tavpostprocessingdock_testaccess.h"

namespace {

// The widest line of a label's text in its own font.
int TextWidth(const QLabel *label)
{
    const QFontMetrics metrics(label->font());
    int width = 0;
    for (const QString &line : label->text().split('\n'))
        width = std::max(width, metrics.horizontalAdvance(line));
    return width;
}

bool PlainOneLineText(const QLabel *label)
{
    return !label->text().trimmed().isEmpty() && label->pixmap().isNull() && !label->wordWrap() &&
           label->textFormat() != Qt::RichText &&
           !(label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

QString Describe(const QWidget *w)
{
    QString path;
    for (const QWidget *p = w; p != nullptr; p = p->parentWidget()) {
        const QString name =
            p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className()) : p->objectName();
        path = path.isEmpty() ? name : name + "/" + path;
        if (p->isWindow())
            break;
    }
    return path;
}

// Labels and closed list boxes narrower than their text: the text is cut.
QStringList CutLabels(const QWidget &top)
{
    QStringList found;
    // A closed list box shows its current entry in its edit field.
    for (const QComboBox *box : top.findChildren<QComboBox *>()) {
        if (!box->isVisible() || box->isEditable() || box->currentText().isEmpty())
            continue;
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.currentText = box->currentText();
        option.currentIcon = box->itemIcon(box->currentIndex());
        option.iconSize = box->iconSize();
        option.editable = false;
        int room =
            box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
        if (!option.currentIcon.isNull())
            room -= option.iconSize.width() + 4;
        const int need = box->fontMetrics().horizontalAdvance(box->currentText());
        if (need > room + 1)
            found << QString("%1 \"%2\": %3 px for a text of %4 px")
                         .arg(Describe(box), box->currentText())
                         .arg(room)
                         .arg(need);
        // The open list is at least as wide as the box: its longest entry
        // must fit the wider of the two.
        const QAbstractItemView *list = box->view();
        const int listRoom = std::max(list->minimumWidth(), box->width());
        const int listNeed = list->sizeHintForColumn(0);
        if (listNeed > listRoom + 1)
            found
                << QString("%1 (its list): %2 px for entries of %3 px").arg(Describe(box)).arg(listRoom).arg(listNeed);
    }
    for (const QLabel *label : top.findChildren<QLabel *>()) {
        if (!label->isVisible() || !PlainOneLineText(label))
            continue;
        const int room =
            label->contentsRect().width() - 2 * std::max(0, label->margin()) - std::max(0, label->indent());
        const int need = TextWidth(label);
        if (need > room + 1)
            found << QString("%1 \"%2\": %3 px for a text of %4 px")
                         .arg(Describe(label), label->text())
                         .arg(room)
                         .arg(need);
    }
    return found;
}

// Panels squeezed below the least height their layout needs: their rows are
// laid over one another (a slider's texts over a picture). Widths are the
// labels' check.
QStringList SqueezedPanels(const QWidget &top)
{
    QStringList found;
    for (const QWidget *w : top.findChildren<QWidget *>()) {
        if (!w->isVisible() || w->layout() == nullptr || w->inherits("QAbstractScrollArea") ||
            w->parentWidget() == nullptr || w->parentWidget()->inherits("QAbstractScrollArea"))
            continue;
        const QSize need = w->layout()->minimumSize();
        if (w->height() + 1 < need.height())
            found << QString("%1: %2 px high for a layout of at least %3 px")
                         .arg(Describe(w))
                         .arg(w->height())
                         .arg(need.height());
    }
    return found;
}

// The horizontal span a label's text takes inside the slider, by its
// alignment.
QPair<int, int> TextSpan(const QLabel *label, const QWidget *slider)
{
    const int need = TextWidth(label);
    const QRect r = label->contentsRect();
    int left = r.left();
    if (label->alignment() & Qt::AlignRight)
        left = r.right() + 1 - need;
    else if (label->alignment() & Qt::AlignHCenter)
        left = r.left() + (r.width() - need) / 2;
    const int x = label->mapTo(slider, QPoint(left, 0)).x();
    return qMakePair(x, x + need);
}

// Slider rows whose texts touch or overlap: "%plus grand" reads as one word.
QStringList MergedSliderTexts(const QWidget &top)
{
    QStringList found;
    for (const TavSlider *slider : top.findChildren<TavSlider *>()) {
        if (!slider->isVisible())
            continue;
        struct SText {
            QString text;
            QPair<int, int> span;
            int top;
        };
        QVector<SText> texts;
        for (const QLabel *label : slider->findChildren<QLabel *>())
            if (label->isVisible() && PlainOneLineText(label))
                texts.append({label->text(), TextSpan(label, slider), label->mapTo(slider, QPoint()).y()});
        for (const QSpinBox *box : slider->findChildren<QSpinBox *>())
            if (box->isVisible()) {
                const int x = box->mapTo(slider, QPoint()).x();
                texts.append(
                    {"[" + box->text() + "]", qMakePair(x, x + box->width()), box->mapTo(slider, QPoint()).y()});
            }
        // The top row only: the texts above the groove.
        const int row = slider->height() - 14;
        texts.erase(std::remove_if(texts.begin(), texts.end(), [row](const SText &t) { return t.top >= row; }),
                    texts.end());
        std::sort(texts.begin(), texts.end(),
                  [](const SText &a, const SText &b) { return a.span.first < b.span.first; });
        for (int i = 1; i < texts.size(); ++i)
            if (texts[i].span.first < texts[i - 1].span.second + 2)
                found << QString("%1: \"%2\" and \"%3\" touch (%4 < %5)")
                             .arg(Describe(slider), texts[i - 1].text, texts[i].text)
                             .arg(texts[i].span.first)
                             .arg(texts[i - 1].span.second + 2);
    }
    return found;
}

QString WritePhoto(const QTemporaryDir &dir)
{
    QImage image(900, 600, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 255 / 900, y * 255 / 600, (x + y) % 200));
    const QString path = dir.path() + "/photo.jpg";
    return image.save(path, "JPEG", 90) ? path : QString();
}

} // namespace

namespace {

struct SCase {
    QString locale;
    QSize screen;
};

// Every window of the table in each language and screen size of `cases`.
void ExpectWholeTexts(const QVector<SCase> &cases)
{
    QTemporaryDir dir;
    const QString photo = WritePhoto(dir);
    ASSERT_FALSE(photo.isEmpty());
    const TavMessageBox::AnswerHook previous =
        TavMessageBox::SetAnswerHook([](const TavMessageBox &) { return false; });
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.locale.toStdString() + " " + std::to_string(c.screen.width()) + "x" +
                     std::to_string(c.screen.height()));
        CTsTranslator translator(c.locale);
        ASSERT_TRUE(translator.m_bLoaded);
        QCoreApplication::installTranslator(&translator);
        {
            TavMainWindow window(-1, QString(), "Linux");
            window.resize(c.screen);
            window.show();
            TavMainWindowTestAccess::loadImage(window, photo, true);
            QCoreApplication::processEvents();
            window.resize(c.screen);
            QCoreApplication::processEvents();
            EXPECT_EQ(CutLabels(window).join("\n").toStdString(), "");
            EXPECT_EQ(MergedSliderTexts(window).join("\n").toStdString(), "");

            // The tool windows, as the user opens them, looked at while shown.
            QStringList opened;
            auto look = [&opened, &c](QWidget *w) {
                w->show();
                QCoreApplication::processEvents();
                opened << QString::fromLatin1(w->metaObject()->className());
                // The crop window, the painter and the RAW adjustment take a
                // share of the screen they open on (the test's screen has its
                // own size): looked at again at that size, their texts and
                // panels whole.
                const double share = w->inherits("CCropWindow")                                      ? 0.8
                                     : w->inherits("CSelectivePainter") || w->inherits("CRawModule") ? 0.9
                                                                                                     : 0.0;
                if (share > 0.0)
                    w->setFixedSize(c.screen * share);
                QCoreApplication::processEvents();
                {
                    EXPECT_EQ(CutLabels(*w).join("\n").toStdString(), "") << opened.last().toStdString();
                    EXPECT_EQ(MergedSliderTexts(*w).join("\n").toStdString(), "") << opened.last().toStdString();
                    EXPECT_EQ(SqueezedPanels(*w).join("\n").toStdString(), "") << opened.last().toStdString();
                }
            };
            const auto previousRun = TavMainWindow::s_RunToolWindow;
            TavMainWindow::s_RunToolWindow = [&look](QDialog *dialog) {
                look(dialog);
                dialog->hide();
                return int(QDialog::Rejected);
            };
            const auto previousCrop = CCropWindow::s_RunHook;
            CCropWindow::s_RunHook = [&look](CCropWindow *crop) {
                look(crop);
                return 0; // cancelled
            };
            const auto previousRaw = CRawModule::s_RunDialog;
            CRawModule::s_RunDialog = [&look](CRawModule *raw) {
                look(raw);
                raw->hide();
                return GUI::CDialog::eREJECTED;
            };
            TavMainWindowTestAccess::properties(window);
            window.OnImageCrop();
            TavPostProcessingDockTestAccess::m_pSelectivePainterOpenButton(window.Parts().pPostProcessingDock)->click();
            TavMainWindowTestAccess::rawDevelopment(window);
            TavMainWindowTestAccess::rawModule(window);
            // Last: the batch window closes the document first.
            TavMainWindowTestAccess::batchProcessing(window);
            TavMainWindow::s_RunToolWindow = previousRun;
            CCropWindow::s_RunHook = previousCrop;
            CRawModule::s_RunDialog = previousRaw;
            EXPECT_EQ(opened,
                      (QStringList{"TavOptionsWindow", "CCropWindow", "CSelectivePainter", "TavRAWDevelopmentWindow",
                                   "CRawModule", "TavRAWDevelopmentWindow", "TavBatchWindow"}));
            window.ReleaseDocument();
        }
        QCoreApplication::removeTranslator(&translator);
    }
    TavMessageBox::SetAnswerHook(previous);
}

} // namespace

// The longest languages, on the small laptop screen as well.
TEST(TextsFit, MainWindowTextsAreWholeInFrenchAndGerman)
{
    ExpectWholeTexts(
        {{"fr_FR", {1366, 768}}, {"fr_FR", {1920, 1080}}, {"de_DE", {1366, 768}}, {"de_DE", {1920, 1080}}});
}

// Every other language the program ships.
TEST(TextsFit, EveryWindowIsWholeInEveryOtherLanguage)
{
    QVector<SCase> cases;
    for (const char *locale : COptions::LOCALES)
        if (QLatin1String(locale) != QLatin1String("fr_FR") && QLatin1String(locale) != QLatin1String("de_DE"))
            cases.append({QString::fromLatin1(locale), QSize(1920, 1080)});
    ASSERT_EQ(cases.size(), 6);
    ExpectWholeTexts(cases);
}
