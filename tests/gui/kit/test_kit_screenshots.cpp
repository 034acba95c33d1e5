/*
 * Builds a sample of each widget with a fixed size, then shows them one after another, grabs the
 * picture and checks that something was drawn. The samples are kept with their names in one list,
 * which a single loop works through. Nothing is compared with a stored picture, so a changed look
 * passes as long as HasContent accepts the image. Some samples get a text, an entry or a child
 * first.
 */
#include "kit_test_util.h"

#include "gui_baselabel.h"
#include "gui_checkbox.h"
#include "gui_combobox.h"
#include "gui_contextmenupushbutton.h"
#include "gui_doublespinbox.h"
#include "gui_globalsectionframe.h"
#include "gui_icbaselabel.h"
#include "gui_kit.h"
#include "gui_lineeditext.h"
#include "gui_localsectionframe.h"
#include "gui_opacitygroupbox.h"
#include "gui_opacitylabel.h"
#include "gui_opacitypushbutton.h"
#include "gui_opacityslider.h"
#include "gui_pushbutton.h"
#include "gui_pushbuttonhidecapsule.h"
#include "gui_scrollarea.h"
#include "gui_slider.h"
#include "gui_sliderhidecapsule.h"
#include "gui_spinbox.h"
#include "gui_spinboxext.h"

#include <QLabel>
#include <QVBoxLayout>

#include <memory>
#include <vector>

using namespace kittest;

// Every kit widget renders something when shown.
TEST(KitScreenshots, EveryWidgetRendersSomething)
{
    // The pointers here are plain and the widgets have no parent; ownership is taken up in the
    // loop at the end.
    std::vector<std::pair<const char *, QWidget *>> widgets;
    // Sets the size before the widget is shown and files it under its name, which serves to label
    // a failed check.
    auto add = [&widgets](const char *name, QWidget *w, QSize size) {
        w->resize(size);
        widgets.emplace_back(name, w);
    };

    add("CSlider", new GUI::CSlider(nullptr, "Radius", "klein", "groß", "px", 0, 200, 40), {260, 50});
    add("CSlider plain", new GUI::CSlider(nullptr, "Stärke", "0", "100"), {260, 50});
    add("COpacitySlider", new GUI::COpacitySlider(0, 10, nullptr), {150, 20});
    auto *ext = new GUI::CSpinBoxExt(nullptr, 0, 100);
    add("CSpinBoxExt", ext, {60, 24});
    add("CSpinBox", new GUI::CSpinBox(nullptr), {60, 24});
    add("CDoubleSpinBox", new GUI::CDoubleSpinBox(nullptr), {80, 24});
    auto *combo = new GUI::CComboBox(nullptr);
    combo->addItem("Eintrag", 1);
    add("CComboBox", combo, {120, 24});
    auto *edit = new GUI::QLineEditExt(GUI::QLineEditExt::eCLEAR_BUTTON, "LineeditSearch", nullptr);
    edit->setText("Suche");
    add("QLineEditExt", edit, {150, 22});
    add("CPushButton", new GUI::CPushButton("Knopf", nullptr, false), {80, 26});
    auto *ctx = new GUI::CContextMenuPushButton(nullptr);
    ctx->setText("Menü");
    add("CContextMenuPushButton", ctx, {80, 26});
    auto *op = new GUI::COpacityPushButton(nullptr);
    op->setText("Halb");
    op->SetOpacity(0.5f);
    add("COpacityPushButton", op, {80, 26});
    auto *check = new GUI::CCheckBox(nullptr);
    check->setText("Option");
    add("CCheckBox", check, {100, 22});
    add("COpacityLabel", new GUI::COpacityLabel("Beschriftung", nullptr), {100, 20});
    auto *group = new GUI::COpacityGroupBox(nullptr);
    group->setTitle("Gruppe");
    add("COpacityGroupBox", group, {120, 60});
    // The layout is created on the frame itself, so both the layout and the label added to it
    // belong to the frame and are deleted with it.
    auto *global = new GUI::CGlobalSectionFrame(nullptr);
    (new QVBoxLayout(global))->addWidget(new QLabel("Bereich"));
    add("CGlobalSectionFrame", global, {120, 40});
    add("CLocalSectionFrame", new GUI::CLocalSectionFrame(nullptr), {120, 40});
    auto *area = new GUI::CScrollArea(nullptr, true);
    area->setWidget(new QLabel("Inhalt eines Bereichs"));
    add("CScrollArea", area, {120, 60});
    auto *caps = new GUI::CPushButtonHideCapsule(nullptr);
    caps->AddObject(new QPushButton("A"));
    caps->AddObject(new QPushButton("B"));
    // The capsule is set to its second button before it is stored, so a real object is on display
    // and not the placeholder.
    caps->ShowObject(1);
    add("CPushButtonHideCapsule", caps, {80, 26});
    auto *scaps = new GUI::CSliderHideCapsule(nullptr);
    scaps->AddObject(new GUI::CSlider(nullptr, "a", "l", "r"));
    scaps->ShowObject(0);
    add("CSliderHideCapsule", scaps, {200, 50});
    // One 40 x 30 picture serves both image labels, each of which is 60 x 40 and so larger than
    // the picture.
    QPixmap pm(40, 30);
    pm.fill(Qt::darkCyan);
    auto *label = new GUI::CBaseLabel(nullptr);
    label->setPixmap(pm);
    add("CBaseLabel", label, {60, 40});
    auto *ilabel = new GUI::iCBaseLabel(nullptr);
    ilabel->setPixmap(pm);
    add("iCBaseLabel", ilabel, {60, 40});

    for (auto &[name, w] : widgets) {
        // Deletes the widget and its children at the end of the round, also when a check fails,
        // since EXPECT does not leave the loop.
        std::unique_ptr<QWidget> owner(w);
        ShowAndWait(w);
        // grab() has the widget paint itself into a pixmap, so windows lying over it do not
        // matter.
        const QImage img = w->grab().toImage();
        EXPECT_FALSE(img.isNull()) << name;
        EXPECT_TRUE(HasContent(img)) << name;
    }
}
