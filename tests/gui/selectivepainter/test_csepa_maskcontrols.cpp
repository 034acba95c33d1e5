// The mask panel of the selective painting window: the mask types and the
// list of masks, which controls the state of the selected mask allows, the
// operations its buttons run, removing a mask, importing one from a file,
// and the keyboard shortcut it registers.
#include "sepa_window_fixture.h"

#include "cshortcuthelper.h"
#include "selectivepainter/csepa_imagecontainer.h"
#include "selectivepainter/csepa_maskcontrols.h"
#include "selectivepainter/csepa_typecontrolstack.h"
#include "gui_combobox.h"
#include "gui_pushbutton.h"
#include "gui_slider.h"
#include "services/tavicons.h"
#include "mainwindow/tavmainwindow.h"

#include "MP_calc.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QShortcut>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <algorithm>

namespace {

using D = CSePa_MaskDescription;
using MC = CSePa_MaskControls;

// The window on a picture, with the main window's services (style codes,
// questions, the file dialog) that the panel reaches through it.
struct SMaskPanel {
    TavMainWindow main;
    SSePaWindow f;
    QStringList questions;
    bool answer = false;
    QString fileToOpen;
    TavMessageBox::AnswerHook previousHook;

    SMaskPanel()
    {
        EXPECT_EQ(MP_UI_Init("", 2), 0);
        previousHook = TavMessageBox::SetAnswerHook([this](const TavMessageBox &box) {
            questions << box.windowTitle() + ": " + box.text();
            return answer;
        });
        TavMainWindow::s_OpenFileName = [this](QWidget *, const QString &, const QString &, const QString &) {
            return fileToOpen;
        };
        EXPECT_TRUE(f.Open());
    }
    ~SMaskPanel()
    {
        TavMainWindow::s_OpenFileName = nullptr;
        TavMessageBox::SetAnswerHook(previousHook);
    }

    MC *Panel() const { return f.window->MaskControls(); }
    CSePa_MaskContainer *Masks() const { return f.Masks(); }
    SSePa_MaskBufferParam &Record() const { return *Masks()->GetSelectedMaskBufferParam(); }
    std::vector<unsigned short> Pixels() { return {f.Mask(), f.Mask() + f.W * f.H}; }
    // The panel as the window shows it after a change.
    void Refresh() { f.window->Update(0x11); }

    void Select(D::EType type, unsigned index)
    {
        Masks()->OnSelectMask(D(type, index));
        Refresh();
    }
    // A painted block in the selected mask, as a stroke leaves it (with the
    // undo copy the painter takes before it).
    void PaintBlock(unsigned short value = 65535)
    {
        Masks()->CopySelectedMaskToUndo();
        unsigned short *m = Masks()->AccessSelectedMaskBuffer()->GetData();
        for (int y = 10; y < 40; ++y)
            for (int x = 20; x < 60; ++x)
                m[y * f.W + x] = value;
        Masks()->UtilizeSelectedMask(SSePa_Brush());
        Refresh();
    }
    int Count(unsigned short value)
    {
        const auto p = Pixels();
        return int(std::count(p.begin(), p.end(), value));
    }
};

struct SEnabled {
    bool page, activate, remove, intensity, layerFX, undo, operations, invert, clear, copy, paste, save, load;
};

SEnabled Read(const MC *panel)
{
    bool ops = true;
    for (int i = MC::eButtonErodeLight; i <= MC::eButtonSmoothStrong; ++i)
        ops = ops && panel->Button(MC::EButton(i))->isEnabled();
    return {panel->TypeStack()->currentIndex() != 0,
            panel->ActivateButton()->isEnabled(),
            panel->RemoveButton()->isEnabled(),
            panel->IntensitySlider()->IsEnabled(),
            panel->LayerFXSelector()->isEnabled(),
            panel->UndoButton()->isEnabled(),
            ops,
            panel->Button(MC::eButtonInvert)->isEnabled(),
            panel->Button(MC::eButtonClear)->isEnabled(),
            panel->Button(MC::eButtonCopy)->isEnabled(),
            panel->Button(MC::eButtonPaste)->isEnabled(),
            panel->Button(MC::eButtonSave)->isEnabled(),
            panel->Button(MC::eButtonLoad)->isEnabled()};
}

std::string Describe(const SEnabled &e)
{
    const bool v[] = {e.page,   e.activate, e.remove, e.intensity, e.layerFX, e.undo, e.operations,
                      e.invert, e.clear,    e.copy,   e.paste,     e.save,    e.load};
    std::string s;
    for (bool b : v)
        s += b ? '1' : '0';
    return s;
}

QString WriteFile(const QTemporaryDir &dir, const char *name, const QByteArray &bytes)
{
    const QString path = dir.filePath(QLatin1String(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

} // namespace

// Every control follows the state of the selected mask: whether it (and its
// master) takes part, holds painting, has an undo step, and whether the
// clipboard holds a mask.
TEST(SePaMaskControls, EnabledControlsFollowTheSelectedMask)
{
    struct SCase {
        const char *name;
        bool active, painted, undo, clipboard, dependentOfInactiveMaster;
        SEnabled expected;
    };
    //                                                     page act  rem  int  fx   undo ops  inv  clr  copy pst  save load
    const SCase cases[] = {
        {"inactive, blank", false, false, false, false, false, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"inactive, clipboard", false, false, false, true, false, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1}},
        {"inactive, painted", false, true, true, false, false, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"active, blank", true, false, false, false, false, {1, 1, 1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 1}},
        {"active, blank, undo", true, false, true, false, false, {1, 1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 1}},
        {"active, painted", true, true, false, false, false, {1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1}},
        {"active, painted, undo, clipboard", true, true, true, true, false, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"dependent, master off", true, true, false, false, true, {0, 1, 1, 0, 0, 0, 1, 1, 1, 1, 0, 1, 1}},
    };
    for (const SCase &c : cases) {
        SMaskPanel p;
        if (c.dependentOfInactiveMaster)
            p.Masks()->GetBufferParam(D(D::eTypeComposite, 1u))->m_bFlag = false;
        if (c.clipboard) {
            p.Select(D::eTypeComposite, 3u);
            p.Masks()->CopySelectedMaskToClipboard();
        }
        p.Panel()->OnTypeSelected(1);
        p.Select(D::eTypeComposite, 1u);
        if (c.painted)
            p.PaintBlock();
        if (!c.undo)
            p.Masks()->ClearUndo();
        else if (!p.Masks()->IsUndoAvailable())
            p.Masks()->CopySelectedMaskToUndo();
        p.Record().bActive = c.active;
        p.Refresh();
        EXPECT_EQ(Describe(Read(p.Panel())), Describe(c.expected)) << c.name;
    }
}

// A mask whose master does not take part cannot be chosen in the list;
// every master stays choosable.
TEST(SePaMaskControls, DependentMaskIsChoosableOnlyWhileItsMasterIsActive)
{
    SMaskPanel p;
    p.Panel()->OnTypeSelected(1);
    p.Masks()->GetBufferParam(D(D::eTypeComposite, 2u))->m_bFlag = false;
    auto *list = qobject_cast<QStandardItemModel *>(p.Panel()->Selector()->model());
    ASSERT_NE(list, nullptr);
    p.Refresh();
    EXPECT_TRUE(list->item(0)->isSelectable());
    EXPECT_FALSE(list->item(2)->isSelectable());
    p.Masks()->GetBufferParam(D(D::eTypeComposite, 0u))->bActive = true;
    p.Refresh();
    EXPECT_TRUE(list->item(2)->isSelectable());
    EXPECT_TRUE(p.Panel()->IsMaskAvailable(D(D::eTypeComposite, 2u)));
}

TEST(SePaMaskControls, TypesListsAndNames)
{
    SMaskPanel p;
    MC *panel = p.Panel();
    // Standard and Composite have masks in this release, Texture and 3D none.
    EXPECT_FALSE(panel->TypeButton(0)->isHidden());
    EXPECT_FALSE(panel->TypeButton(1)->isHidden());
    EXPECT_TRUE(panel->TypeButton(2)->isHidden());
    EXPECT_TRUE(panel->TypeButton(3)->isHidden());
    EXPECT_EQ(panel->TypeButton(4), nullptr);

    // Opening selects the first type and its first mask.
    EXPECT_EQ(panel->CurrentTypeIdx(), 0);
    EXPECT_TRUE(panel->TypeButton(0)->isChecked());
    EXPECT_EQ(p.Masks()->GetSelectedMask(), D(D::eTypeStandard, 0u));
    QStringList names;
    QList<int> order;
    for (int i = 0; i < panel->Selector()->count(); ++i) {
        names << panel->Selector()->itemText(i);
        order << panel->Selector()->itemData(i).toInt();
    }
    EXPECT_EQ(order, (QList<int>{0, 12, 13, 1, 2, 3, 4, 8, 9, 10, 11}));
    EXPECT_EQ(names.first(), "mask_standard_originalblend");
    EXPECT_EQ(names.at(1), "mask_standard_redeyes");

    // Choosing the current type again changes and emits nothing.
    QSignalSpy updates(panel, &MC::SigUpdate);
    QSignalSpy selected(panel, &MC::SigSelected);
    QTest::mouseClick(panel->TypeButton(0), Qt::LeftButton);
    EXPECT_EQ(updates.count(), 0);
    EXPECT_EQ(selected.count(), 0);

    // Another type fills the list with its masks and selects the first.
    QTest::mousePress(panel->TypeButton(1), Qt::LeftButton);
    QTest::mouseRelease(panel->TypeButton(1), Qt::LeftButton);
    EXPECT_EQ(panel->CurrentTypeIdx(), 1);
    ASSERT_EQ(panel->Selector()->count(), 4);
    EXPECT_EQ(panel->Selector()->itemText(2), "mask_composite_3");
    EXPECT_EQ(p.Masks()->GetSelectedMask(), D(D::eTypeComposite, 0u));
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.first().first().toUInt(), 0x10u);

    // Picking a list entry selects that mask.
    panel->Selector()->setCurrentIndex(3);
    EXPECT_EQ(p.Masks()->GetSelectedMask(), D(D::eTypeComposite, 3u));

    // A type without masks leaves the list empty.
    panel->OnTypeSelected(2);
    EXPECT_EQ(panel->Selector()->count(), 0);

    // Hiding and showing returns to the first type.
    p.f.window->hide();
    p.f.window->show();
    EXPECT_EQ(panel->CurrentTypeIdx(), 0);
}

TEST(SePaMaskControls, IndexMappingsAndNamesOutsideTheLists)
{
    MC panel(nullptr);
    const struct {
        int type;
        unsigned row;
        int slot;
    } maps[] = {{0, 0, 0},   {0, 1, 12}, {0, 13, 6},  {0, 14, -1}, {1, 2, 2},
                {2, 15, 15}, {3, 1, 1},  {-1, 0, -1}, {4, 0, -1}};
    for (const auto &m : maps)
        EXPECT_EQ(panel.MapToSubTypeIdx(m.type, m.row), m.slot) << m.type << "/" << m.row;

    // Texture and 3D have no masks in this release, so no names either.
    const struct {
        int type;
        unsigned index;
        const char *name;
    } names[] = {{0, 13, "mask_standard_beauty"}, {0, 14, "___UNKNOWN___"}, {1, 0, "mask_composite_1"},
                 {1, 3, "mask_composite_4"},      {1, 4, "___UNKNOWN___"},  {2, 0, "___UNKNOWN___"},
                 {3, 0, "___UNKNOWN___"},         {4, 0, "___UNKNOWN___"},  {-1, 0, "___UNKNOWN___"}};
    for (const auto &n : names)
        EXPECT_EQ(panel.SubTypeName(n.type, n.index), n.name) << n.type << "/" << n.index;
}

// Each control changes what it names in the selected mask's record and the
// result picture follows.
TEST(SePaMaskControls, ActivateIntensityAndLayerFXWriteTheRecord)
{
    SMaskPanel p;
    MC *panel = p.Panel();
    p.Select(D::eTypeStandard, 2u); // brightens
    p.PaintBlock();
    p.Record().bActive = false;
    p.Refresh();
    const unsigned short before = p.f.Result()[(20 * p.f.W + 30) * 3];

    QSignalSpy updates(panel, &MC::SigUpdate);
    QTest::mouseClick(panel->ActivateButton(), Qt::LeftButton);
    EXPECT_TRUE(p.Record().bActive);
    EXPECT_GT(p.f.Result()[(20 * p.f.W + 30) * 3], before);
    EXPECT_EQ(updates.last().first().toUInt(), 1u);

    panel->IntensitySlider()->SetValue(25, false);
    EXPECT_FLOAT_EQ(p.Record().fIntensityRel, 0.25f);

    // The layer blend list belongs to Composite masks.
    panel->OnTypeSelected(1);
    p.Record().bActive = true;
    p.Refresh();
    EXPECT_FALSE(panel->LayerFXSelector()->isHidden());
    GUI::CComboBox *fx = panel->LayerFXSelector();
    const int entry = fx->findData(5);
    ASSERT_GE(entry, 0);
    fx->setCurrentIndex(entry);
    EXPECT_EQ(p.Record().iLayerFX, 5);
    // A stored value that names no entry leaves the list where it was.
    p.Record().iLayerFX = 999;
    p.Refresh();
    EXPECT_EQ(fx->currentIndex(), entry);

    panel->OnTypeSelected(0);
    p.Refresh();
    EXPECT_TRUE(panel->LayerFXSelector()->isHidden());
}

TEST(SePaMaskControls, OperationButtonsChangeTheMaskAndUndoBringsItBack)
{
    SMaskPanel p;
    MC *panel = p.Panel();
    p.Select(D::eTypeStandard, 3u);
    p.PaintBlock();
    p.Masks()->ClearUndo();
    const auto painted = p.Pixels();
    const int area = p.Count(65535);
    ASSERT_EQ(area, 30 * 40);

    QTest::mouseClick(panel->Button(MC::eButtonErodeStrong), Qt::LeftButton);
    EXPECT_LT(p.Count(65535), area);
    p.Refresh();
    ASSERT_TRUE(panel->UndoButton()->isEnabled());
    QTest::mouseClick(panel->UndoButton(), Qt::LeftButton);
    EXPECT_EQ(p.Pixels(), painted);

    QTest::mouseClick(panel->Button(MC::eButtonDilateLight), Qt::LeftButton);
    EXPECT_LT(p.Count(0), p.f.W * p.f.H - area);
    QTest::mouseClick(panel->UndoButton(), Qt::LeftButton);
    EXPECT_EQ(p.Pixels(), painted);

    QTest::mouseClick(panel->Button(MC::eButtonInvert), Qt::LeftButton);
    EXPECT_EQ(p.Count(0), area);
    p.Refresh();
    QTest::mouseClick(panel->Button(MC::eButtonClear), Qt::LeftButton);
    EXPECT_EQ(p.Count(0), p.f.W * p.f.H);
    EXPECT_FALSE(p.Record().bOccupied);
    p.Refresh();
    QTest::mouseClick(panel->UndoButton(), Qt::LeftButton);
    EXPECT_EQ(p.Count(0), area) << "undo is the step before the clear";

    // Copy into another mask, which becomes active.
    QTest::mouseClick(panel->Button(MC::eButtonCopy), Qt::LeftButton);
    p.Select(D::eTypeStandard, 4u);
    EXPECT_FALSE(p.Record().bActive);
    ASSERT_TRUE(panel->Button(MC::eButtonPaste)->isEnabled());
    QTest::mouseClick(panel->Button(MC::eButtonPaste), Qt::LeftButton);
    EXPECT_EQ(p.Count(0), area);
    EXPECT_TRUE(p.Record().bActive);
}

// The question names what goes; "no" keeps everything; "yes" empties the
// mask and resets its record, and for a master mask its parameters too.
TEST(SePaMaskControls, RemoveAsksAndResetsMasterAndDependentMasks)
{
    const QString master = "Maske Löschen: Soll die Maske inklusive aller Einstellungen gelöscht werden?";
    const QString dependent = "Maske Löschen: Soll die untergeordnete Maske wirklich gelöscht werden?";
    for (bool isMaster : {true, false}) {
        for (bool yes : {false, true}) {
            SMaskPanel p;
            p.answer = yes;
            p.Panel()->OnTypeSelected(1);
            const D mask(D::eTypeComposite, 1u);
            if (!isMaster)
                p.Masks()->GetBufferParam(mask)->m_bFlag = false;
            p.Select(D::eTypeComposite, 1u);
            p.PaintBlock();
            p.Record().fIntensityRel = 0.3f;
            p.Record().iLayerFX = 4;
            SSePa_MaskParam &param = p.Masks()->GetSelectedMaskParam();
            param.strCOM_ImagePath = "/tmp/picture.png";
            param.fCOM_ZoomRel = 0.9f;
            CSePa_ImageBuffer *image = p.f.window->ImageContainer()->AccessCompositeImageBuffer(1);
            std::fill(image->GetData(), image->GetData() + image->PixelValues(), 1234);
            p.Refresh();

            QTest::mouseClick(p.Panel()->RemoveButton(), Qt::LeftButton);
            const std::string where = std::string(isMaster ? "master" : "dependent") + (yes ? " yes" : " no");
            EXPECT_EQ(p.questions, QStringList{isMaster ? master : dependent}) << where;
            const SSePa_MaskBufferParam &b = *p.Masks()->GetBufferParam(mask);
            if (!yes) {
                EXPECT_EQ(p.Count(65535), 30 * 40) << where;
                EXPECT_TRUE(b.bActive && b.bOccupied) << where;
                EXPECT_FLOAT_EQ(b.fIntensityRel, 0.3f);
                EXPECT_EQ(param.strCOM_ImagePath, "/tmp/picture.png");
                EXPECT_TRUE(p.Masks()->IsUndoAvailable());
                continue;
            }
            EXPECT_EQ(p.Count(0), p.f.W * p.f.H) << where;
            EXPECT_FALSE(b.bActive || b.bOccupied) << where;
            EXPECT_FLOAT_EQ(b.fIntensityRel, 1.0f);
            EXPECT_EQ(b.iLayerFX, 0);
            EXPECT_FALSE(p.Masks()->IsUndoAvailable()) << where;
            EXPECT_NE(image->GetData()[0], 1234) << "the composite picture goes back to the checkerboard";
            EXPECT_EQ(param.strCOM_ImagePath.isEmpty(), isMaster) << where;
            EXPECT_FLOAT_EQ(param.fCOM_ZoomRel, isMaster ? SSePa_MaskParam::sfCOM_DefaultZoomRel() : 0.9f) << where;
        }
    }
}

TEST(SePaMaskControls, RemoveWithoutASelectedMaskAsksNothing)
{
    SMaskPanel p;
    p.Masks()->OnSelectMask(D());
    p.Panel()->OnRemove();
    EXPECT_TRUE(p.questions.isEmpty());
}

// An import that cannot be read, or a cancelled one, leaves the mask, its
// record and the undo step before it as they were; a picture of any size
// is scaled into the mask, and undo brings back the mask from before.
TEST(SePaMaskControls, FailedImportKeepsMaskRecordAndUndo)
{
    QTemporaryDir dir;
    const QString garbage = WriteFile(dir, "mask.png", QByteArray("not a picture at all"));
    const QString empty = WriteFile(dir, "empty.jpg", QByteArray());
    QImage odd(7, 3, QImage::Format_RGB32);
    odd.fill(Qt::white);
    const QString picture = dir.filePath("odd.png");
    ASSERT_TRUE(odd.save(picture));

    for (const QString &path : {garbage, empty, QString(), dir.filePath("missing.tif")}) {
        SMaskPanel p;
        p.Select(D::eTypeStandard, 8u);
        p.PaintBlock(30000); // undo: the blank mask
        const auto before = p.Pixels();
        p.Record().bActive = false;
        p.Refresh();
        QSignalSpy updates(p.Panel(), &MC::SigUpdate);
        p.fileToOpen = path;
        QTest::mouseClick(p.Panel()->Button(MC::eButtonLoad), Qt::LeftButton);
        EXPECT_EQ(p.Pixels(), before) << path.toStdString();
        // The user hears of a file that could not be read; a cancel says nothing.
        if (path.isEmpty())
            EXPECT_TRUE(p.questions.isEmpty());
        else
            EXPECT_EQ(p.questions,
                      QStringList{"Maske laden: Die Datei konnte nicht als Maske geladen werden. Die Maske bleibt "
                                  "unverändert.\n" +
                                  path});
        EXPECT_TRUE(p.Record().bOccupied);
        EXPECT_FALSE(p.Record().bActive);
        ASSERT_EQ(updates.count(), 1);
        EXPECT_EQ(updates.first().first().toUInt(), 0u);
        // Undo still takes back the stroke.
        p.Record().bActive = true;
        p.Refresh();
        QTest::mouseClick(p.Panel()->UndoButton(), Qt::LeftButton);
        EXPECT_EQ(p.Count(0), p.f.W * p.f.H) << path.toStdString();
    }

    SMaskPanel p;
    p.Select(D::eTypeStandard, 8u);
    p.PaintBlock(30000);
    const auto painted = p.Pixels();
    p.fileToOpen = picture;
    QTest::mouseClick(p.Panel()->Button(MC::eButtonLoad), Qt::LeftButton);
    const auto loaded = p.Pixels();
    EXPECT_TRUE(std::all_of(loaded.begin(), loaded.end(), [](unsigned short v) { return v > 60000; }));
    EXPECT_TRUE(p.Record().bActive && p.Record().bOccupied);
    p.Refresh();
    QTest::mouseClick(p.Panel()->UndoButton(), Qt::LeftButton);
    EXPECT_EQ(p.Pixels(), painted);
}

// The panel registers the one key of its row of the window's table, and
// the key clicks the undo button, so it does nothing while that is off.
TEST(SePaMaskControls, UndoShortcutIsThePanelsOnlyKey)
{
    SMaskPanel p;
    CShortcutHelper helper(CShortcutHelper::DefaultFilePath());
    helper.SetCategory("SelectivePainter");
    p.Panel()->CreateShortcuts(&helper);
    const char *const table[] = {"toggleMaskOpacity",
                                 "zoomIn",
                                 "zoomOut",
                                 "zoom1To1",
                                 "paintModeAdd",
                                 "paintModeAddClip",
                                 "paintModeSubtract",
                                 "paintModeSubtractClip",
                                 "paintModeSmooth",
                                 "paintModePick",
                                 "paintModeFill",
                                 "brushModeFill",
                                 "brushModeRaycast",
                                 "brushSizePlusA",
                                 "brushSizeMinusA",
                                 "brushSizePlusB",
                                 "brushSizeMinusB",
                                 "brushOpacityPlus",
                                 "brushOpacityMinus",
                                 "brushEdgeDetectPlus",
                                 "brushEdgeDetectMinus",
                                 "brushSoftnessPlus",
                                 "brushSoftnessMinus",
                                 "undo"};
    QStringList registered;
    for (const char *name : table)
        if (helper.GetNumberOfShortcuts("SelectivePainter", name) > 0)
            registered << name;
    EXPECT_EQ(registered, QStringList{"undo"});
    const QList<QShortcut *> keys = p.Panel()->findChildren<QShortcut *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(keys.size(), 1);
    EXPECT_EQ(keys.first()->key(), QKeySequence(QKeySequence::Undo));

    p.Select(D::eTypeStandard, 9u);
    p.PaintBlock();
    p.Masks()->ClearUndo();
    p.Refresh();
    emit keys.first()->activated();
    EXPECT_EQ(p.Count(65535), 30 * 40) << "disabled undo button: nothing happens";
    QTest::mouseClick(p.Panel()->Button(MC::eButtonClear), Qt::LeftButton);
    p.Refresh();
    emit keys.first()->activated();
    EXPECT_EQ(p.Count(65535), 30 * 40);

    // A missing helper or a missing key creates nothing.
    MC other(nullptr);
    other.CreateShortcuts(nullptr);
    CShortcutHelper none(QDir::temp().filePath("no-such-shortcuts.ini"));
    none.SetCategory("SelectivePainter");
    other.CreateShortcuts(&none);
    EXPECT_TRUE(other.findChildren<QShortcut *>().isEmpty());
}

// The type page is shown while the master mask takes part, and the mouse
// over the 3D page is reported to the canvas.
TEST(SePaMaskControls, TypePageFollowsTheMasterMask)
{
    SMaskPanel p;
    MC *panel = p.Panel();
    panel->OnTypeSelected(1);
    p.Record().bActive = true;
    p.Refresh();
    EXPECT_EQ(panel->TypeStack()->currentIndex(), 2);
    p.Record().bActive = false;
    p.Refresh();
    EXPECT_EQ(panel->TypeStack()->currentIndex(), 0);
    EXPECT_EQ(panel->TypeStack()->count(), 5);
}

// Every button shows a picture, also where no icon theme is installed.
TEST(SePaMaskControls, EveryButtonHasAPictureOfItsOwn)
{
    SMaskPanel p;
    for (const char *name :
         {"SP_ModeEffects", "SP_ModeComposite", "SP_ModeTexture", "SP_Mode3D",       "SP_MaskActive", "SP_MaskInActive",
          "SP_RemoveMask",  "SP_Undo",          "SP_MaskInvert",  "SP_MaskClear",    "SP_ErodeSmall", "SP_ErodeLarge",
          "SP_DilateSmall", "SP_DilateLarge",   "SP_SmoothLight", "SP_SmoothStrong", "SP_MaskCopy",   "SP_MaskPaste",
          "SP_save_mask",   "SP_load_mask",     "SP_ToDefault"})
        EXPECT_TRUE(TavIcons::HasOwnIcon(name)) << name;
    for (int active : {0, 1}) {
        p.Record().bActive = active != 0;
        p.Refresh();
        for (const QPushButton *button : p.Panel()->findChildren<QPushButton *>())
            EXPECT_FALSE(TavIcons::IsStandIn(button->icon())) << button->toolTip().toStdString();
    }
}

// A mask saved with the save button comes back with the load button into
// another mask, the same where it was painted and where it was not.
TEST(SePaMaskControls, SavedMaskLoadsBackIntoAnotherMask)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("mask.png");
    TavMainWindow::s_SaveFileName = [&path](QWidget *, const QString &, const QString &, const QString &) {
        return path;
    };
    SMaskPanel p;
    p.Select(D::eTypeStandard, 10u);
    p.PaintBlock();
    const auto painted = p.Pixels();
    QTest::mouseClick(p.Panel()->Button(MC::eButtonSave), Qt::LeftButton);
    TavMainWindow::s_SaveFileName = nullptr;
    ASSERT_TRUE(QFile::exists(path));

    p.Select(D::eTypeStandard, 11u);
    p.fileToOpen = path;
    QTest::mouseClick(p.Panel()->Button(MC::eButtonLoad), Qt::LeftButton);
    EXPECT_TRUE(p.questions.isEmpty());
    const auto loaded = p.Pixels();
    int differing = 0;
    for (std::size_t i = 0; i < loaded.size(); ++i)
        differing += std::abs(int(loaded[i]) - int(painted[i])) > 300;
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(p.Record().bActive && p.Record().bOccupied);
}

// A mask chosen in the list ends the tool in use and takes up the add brush
// for the chosen mask, so the first stroke paints on it; opening the window
// (the list's own filling) turns no tool on.
TEST(SePaMaskControls, AMaskChosenInTheListIsPaintedWithTheFirstStroke)
{
    SMaskPanel p;
    SSePaWindow &f = p.f;
    EXPECT_FALSE(f.Painter()->IsActive());
    GUI::CComboBox *list = p.Panel()->Selector();
    const int exposurePlus = list->findData(2u); // "Exposure +": the slot that brightens
    ASSERT_GE(exposurePlus, 0);
    EXPECT_EQ(list->itemText(exposurePlus), MC::tr("mask_standard_expose_pos"));
    // A tool of another kind in use before: the mask tools' pick.
    f.window->PaintControls()->EditButton(5)->click();
    ASSERT_EQ(f.Painter()->GetMode(), CSePa_Painter::eModePick);

    list->setCurrentIndex(exposurePlus);
    EXPECT_TRUE(f.Masks()->GetSelectedMask() == D(D::eTypeStandard, 2u));
    EXPECT_EQ(f.Painter()->GetMode(), CSePa_Painter::eModeAdd);
    EXPECT_TRUE(f.window->PaintControls()->EditButton(0)->isChecked());
    EXPECT_TRUE(f.window->PaintControls()->IsEscapeEnabled());

    f.Brush().SetBrushSizeRel(0.0f);
    f.Brush().SetOpacityRel(1.0f);
    f.Brush().SetSoftnessRel(0.0f);
    f.Move(f.At(20, 60));
    f.Press(f.At(20, 60));
    for (int x = 24; x <= 60; x += 4)
        f.Move(f.At(x, 60));
    f.Release(f.At(60, 60));
    const unsigned short *m = f.Mask();
    EXPECT_GT(m[60 * f.W + 40], 0);
    EXPECT_EQ(m[10 * f.W + 40], 0);
    // Exposure + brightens where the stroke went, and only there.
    const unsigned short *res = f.Result();
    EXPECT_GT(res[(60 * f.W + 40) * 3], f.source[(60 * f.W + 40) * 3]);
    EXPECT_EQ(res[(10 * f.W + 40) * 3], f.source[(10 * f.W + 40) * 3]);
}
