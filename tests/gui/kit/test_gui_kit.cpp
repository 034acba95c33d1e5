#include "kit_test_util.h"

#include "gui_kit.h"
#include "gui_pagestack.h"
#include "ikithost.h"
#include "bare_main_window.h"
#include "options/tavoptionswindow.h"
#include "tavoptionswindow_testaccess.h"
#include "services/tavuserwait.h"

#include <QCheckBox>
#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

using namespace kittest;

TEST(KitFoundations, SizesAndSpacingScaleForTheInterfaceFont)
{
    struct {
        int in, width, height;
    } rows[] = {{0, 6, 0}, {75, 104, 98}, {20, 32, 26}, {10, 19, 13}};
    for (const auto &r : rows) {
        EXPECT_EQ(GUI::AdjustWidth(r.in), r.width) << r.in;
        EXPECT_EQ(GUI::AdjustHeight(r.in), r.height) << r.in;
    }
    QWidget w;
    auto *grid = new QGridLayout;
    auto *h = new QHBoxLayout;
    auto *v = new QVBoxLayout;
    GUI::AdjustLayout(grid);
    GUI::AdjustLayout(h);
    GUI::AdjustLayout(v);
    EXPECT_EQ(grid->spacing(), 20);
    EXPECT_EQ(h->spacing(), 20);
    EXPECT_EQ(v->spacing(), 4);
    delete grid;
    delete h;
    delete v;
}

TEST(KitFoundations, MouseButtonsAndPixmapValidity)
{
    EXPECT_TRUE(GUI::IsActionButton(Qt::LeftButton));
    EXPECT_FALSE(GUI::IsActionButton(Qt::RightButton));
    EXPECT_TRUE(GUI::IsContextButton(Qt::RightButton));
    EXPECT_TRUE(GUI::IsActionButtonPressed(Qt::LeftButton | Qt::RightButton));
    EXPECT_FALSE(GUI::IsActionButtonPressed(Qt::RightButton));
    QPixmap null, pm(4, 4);
    EXPECT_FALSE(GUI::IsPixmapValid(nullptr));
    EXPECT_FALSE(GUI::IsPixmapValid(&null));
    EXPECT_TRUE(GUI::IsPixmapValid(&pm));
}

TEST(KitFoundations, SplitStringKeepsBothEnds)
{
    struct {
        int n;
        const char *out;
    } rows[] = {{5, "ab...fgh"}, {8, "abcdefgh"}, {20, "abcdefgh"}, {2, "a...h"}, {1, ""}, {0, ""}, {-3, ""}};
    for (const auto &r : rows)
        EXPECT_EQ(GUI::SplitString("abcdefgh", "...", r.n), QString(r.out)) << r.n;
}

TEST(KitFoundations, TruncateStringFitsTheWidth)
{
    QFont font;
    QFontMetrics fm(font);
    const int avg = fm.averageCharWidth();
    const QString text = "a rather long file name for a photograph.tif";
    EXPECT_EQ(GUI::TruncateString(text, "...", font, 2 * avg), QString());
    EXPECT_EQ(GUI::TruncateString(text, "...", font, 0), QString());
    // A text that fits comes back unchanged.
    EXPECT_EQ(GUI::TruncateString(text, "...", font, fm.horizontalAdvance(text) + 2 * avg), text);
    // A narrow width gives a middle-shortened text that fits.
    const int width = fm.horizontalAdvance(text) / 2;
    const QString cut = GUI::TruncateString(text, "...", font, width);
    EXPECT_TRUE(cut.contains("...")) << cut.toStdString();
    EXPECT_LE(fm.horizontalAdvance(cut), width - 2 * avg);
    EXPECT_TRUE(cut.startsWith("a ra"));
    EXPECT_TRUE(cut.endsWith(".tif"));
}

namespace {
class UpperTranslator : public QTranslator {
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArray(context) != "CCropTopControls")
            return QString();
        return QString::fromLatin1(source).toUpper();
    }
    bool isEmpty() const override { return false; }
};
} // namespace

TEST(KitFoundations, TranslateStringTranslatesPartByPart)
{
    EXPECT_EQ(GUI::TranslateString("CCropTopControls", "a|b", "", " "), QString());
    EXPECT_EQ(GUI::TranslateString("", "a|b", "|", " "), QString());
    EXPECT_EQ(GUI::TranslateString("CCropTopControls", "", "|", " "), QString());

    UpperTranslator tr;
    QCoreApplication::installTranslator(&tr);
    EXPECT_EQ(GUI::TranslateString("CCropTopControls", "quer|format", "|", " "), QString("QUER FORMAT"));
    // Empty parts are kept; no joiner means plain concatenation.
    EXPECT_EQ(GUI::TranslateString("CCropTopControls", "a||b", "|", "-"), QString("A--B"));
    EXPECT_EQ(GUI::TranslateString("CCropTopControls", "a|b", "|", ""), QString("AB"));
    // Another context is left untranslated.
    EXPECT_EQ(GUI::TranslateString("Other", "a|b", "|", " "), QString("a b"));
    QCoreApplication::removeTranslator(&tr);
}

TEST(KitFoundations, MemorySizeText)
{
    struct {
        unsigned long bytes;
        const char *text;
    } rows[] = {
        {0UL, "0 MB"},
        {536870912UL, "512 MB"},
        {1048576000UL, "1 GB"}, // exactly 1000 MiB switches the unit
        {1047527424UL, "999 MB"},
        {1610612736UL, "1.5 GB"},
        {1572864UL, "1.5 MB"},
    };
    for (const auto &r : rows)
        EXPECT_EQ(GUI::CreateMemorySizeString(r.bytes), QString(r.text)) << r.bytes;
}

namespace {
// Answers the next modal message box by clicking the button with this text.
void AnswerNextBox(const QString &buttonText)
{
    QTimer::singleShot(0, [buttonText]() {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box || !box->isVisible())
                continue;
            for (QAbstractButton *b : box->buttons())
                if (b->text() == buttonText) {
                    b->click();
                    return;
                }
            box->reject();
        }
    });
}
} // namespace

TEST(KitFoundations, SecurityQueryAsksUnlessTold)
{
    ASSERT_EQ(g_pOptionsWindow, nullptr);
    ASSERT_EQ(IKitHost::Current(), nullptr);
    // The boxes here are real modal ones, answered by AnswerNextBox's timer.
    struct SRealBoxes {
        TavUserWait::Hook previous = TavUserWait::SetUnansweredHook({});
        ~SRealBoxes() { TavUserWait::SetUnansweredHook(previous); }
    } realBoxes;
    // Not asked at all.
    EXPECT_TRUE(GUI::SecurityQuery(nullptr, "t", "x", "Ja", "Nein", false, true));

    // Without a host the kit asks with its own box.
    AnswerNextBox("Ja");
    EXPECT_TRUE(GUI::SecurityQuery(nullptr, "t", "x", "Ja", "Nein", true, true));
    AnswerNextBox("Nein");
    EXPECT_FALSE(GUI::SecurityQuery(nullptr, "t", "x", "Ja", "Nein", true, true));

    {
        // The program's host asks with its message box and reads the options.
        CBareMainWindow mainWindow;
        AnswerNextBox("Ja");
        EXPECT_TRUE(GUI::SecurityQuery(nullptr, "t", "x", "Ja", "Nein", true, true));
        TavOptionsWindow options(nullptr);
        TavOptionsWindowTestAccess::m_pAutoSafeBoxCheckBox(options)->setChecked(false);
        std::string out;
        out = CaptureOut([&] { EXPECT_TRUE(GUI::SecurityQuery(nullptr, "t", "x", "Ja", "Nein", true, true)); });
        EXPECT_NE(out.find("GUI::SecurityQuery() -> Security query suppressed."), std::string::npos);
        // A question that is not suppressible is always asked.
        AnswerNextBox("Nein");
        EXPECT_FALSE(GUI::SecurityQuery(nullptr, "t", "x", "Ja", "Nein", true, false));
    }
    EXPECT_EQ(g_pOptionsWindow, nullptr);
    EXPECT_EQ(IKitHost::Current(), nullptr);
}

namespace {
QImage Canvas(int w = 20, int h = 20)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::white);
    return img;
}
int CountColour(const QImage &img, QRgb c)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixel(x, y) == c;
    return n;
}
} // namespace

TEST(KitPainting, RectangleOutlineCoversExactlyTheGivenPixels)
{
    QImage img = Canvas();
    {
        QPainter p(&img);
        GUI::DrawRectangle(p, QRect(2, 3, 10, 6), Qt::black);
    }
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const bool inside = x >= 2 && x <= 11 && y >= 3 && y <= 8;
            const bool edge = inside && (x == 2 || x == 11 || y == 3 || y == 8);
            EXPECT_EQ(img.pixel(x, y) == qRgb(0, 0, 0), edge) << x << "," << y;
        }
    // An inverted rectangle draws nothing.
    QImage empty = Canvas();
    {
        QPainter p(&empty);
        GUI::DrawRectangle(p, QRect(QPoint(10, 10), QPoint(5, 12)), Qt::black);
        GUI::DrawRectangle(p, QRect(QPoint(10, 10), QPoint(5, 12)), Qt::black, Qt::red);
    }
    EXPECT_EQ(CountColour(empty, qRgb(255, 255, 255)), 400);
}

TEST(KitPainting, BevelledFrameCornersTakeTheFirstColour)
{
    QImage img = Canvas();
    {
        QPainter p(&img);
        GUI::DrawRectangle(p, QRect(QPoint(2, 2), QPoint(10, 8)), Qt::blue, Qt::red);
    }
    EXPECT_EQ(img.pixel(2, 2), qRgb(0, 0, 255));
    EXPECT_EQ(img.pixel(10, 2), qRgb(0, 0, 255)); // top-right
    EXPECT_EQ(img.pixel(2, 8), qRgb(0, 0, 255));  // bottom-left
    EXPECT_EQ(img.pixel(10, 8), qRgb(255, 0, 0)); // bottom-right
    EXPECT_EQ(img.pixel(10, 5), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(6, 8), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(6, 5), qRgb(255, 255, 255));
}

TEST(KitPainting, DegenerateShapesDrawNothingAndKeepThePainter)
{
    QImage img = Canvas();
    {
        QPainter p(&img);
        p.setPen(QPen(Qt::black, 3));
        GUI::DrawEllipse(p, QPoint(10, 10), 0, 5);
        GUI::DrawArc(p, QPoint(10, 10), 0, 0, 360);
        GUI::DrawPolygon(p, nullptr, 0);
        const float nan = std::numeric_limits<float>::quiet_NaN();
        GUI::DrawCross(p, QPointF(nan, 3.0), 6.0f);
        GUI::DrawShadowedCross2(p, QPointF(2.0, std::numeric_limits<double>::infinity()), 6.0f, 2);
        GUI::DrawShadowedLine(p, QLine(1, 1, 15, 1), 4);
        EXPECT_EQ(p.pen().width(), 3);
        EXPECT_EQ(p.pen().color(), QColor(Qt::black));
    }
    // Only the shadowed line reached the picture.
    for (int y = 5; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(img.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
}

TEST(KitPainting, ShadowLiesOnePixelRightAndDown)
{
    QImage img = Canvas();
    {
        QPainter p(&img);
        p.setPen(QPen(Qt::white, 1));
        GUI::DrawShadowedLine(p, QLine(2, 5, 12, 5), 1);
    }
    EXPECT_EQ(img.pixel(3, 6), qRgb(0x2e, 0x2e, 0x2e));
    EXPECT_EQ(img.pixel(6, 5), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(6, 7), qRgb(255, 255, 255));

    QImage cross = Canvas();
    {
        QPainter p(&cross);
        p.setPen(QPen(Qt::red, 1));
        GUI::DrawCross2(p, QPointF(9.6, 10.4), 6.0f); // centre rounds to (10, 10)
    }
    EXPECT_EQ(cross.pixel(10, 8), qRgb(255, 0, 0));
    EXPECT_EQ(cross.pixel(8, 10), qRgb(255, 0, 0));
    EXPECT_EQ(cross.pixel(9, 9), qRgb(255, 255, 255));
}

TEST(KitPainting, PolygonIsFilledAndOutlined)
{
    QImage img = Canvas();
    {
        QPainter p(&img);
        p.setPen(QPen(Qt::black));
        p.setBrush(Qt::green);
        const QPoint pts[] = {QPoint(2, 2), QPoint(16, 2), QPoint(16, 16), QPoint(2, 16)};
        GUI::DrawPolygon(p, pts, 4);
        EXPECT_EQ(p.brush().color(), QColor(Qt::green));
    }
    EXPECT_EQ(img.pixel(2, 2), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(9, 9), qRgb(0, 255, 0));
    EXPECT_EQ(img.pixel(18, 18), qRgb(255, 255, 255));
}

namespace {

// Counts the blocked and unblocked notices a widget hears.
struct BlockNotices : QObject {
    int blocked = 0, unblocked = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        blocked += e->type() == QEvent::WindowBlocked;
        unblocked += e->type() == QEvent::WindowUnblocked;
        return false;
    }
};

} // namespace

// A modal window over a page stack: the controls of the shown page hear that
// their window is blocked and unblocked, whichever page is shown by then;
// the hidden pages hear nothing, and the stack still switches pages.
TEST(KitPageStack, OnlyTheShownPageHearsThatAModalWindowBlocksIt)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *stack = new GUI::CPageStack(&window);
    layout->addWidget(stack);
    QPushButton *button[3];
    BlockNotices heard[3];
    for (int i = 0; i < 3; ++i) {
        auto *page = new QWidget;
        auto *inner = new QVBoxLayout(page);
        button[i] = new QPushButton(QString::number(i), page);
        inner->addWidget(button[i]);
        button[i]->installEventFilter(&heard[i]);
        stack->addWidget(page);
    }
    stack->setCurrentIndex(1);
    ShowAndWait(&window);

    QDialog modal;
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(heard[1].blocked, 1);
    EXPECT_EQ(heard[0].blocked + heard[2].blocked, 0);

    stack->setCurrentIndex(2);
    EXPECT_TRUE(button[2]->isVisible());
    EXPECT_FALSE(button[1]->isVisible());
    modal.hide();
    QCoreApplication::processEvents();
    EXPECT_EQ(heard[2].unblocked, 1);
    EXPECT_EQ(heard[0].unblocked + heard[1].unblocked, 0);
}
