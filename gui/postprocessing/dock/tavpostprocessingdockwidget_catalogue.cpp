// Reading operator catalogues into the dock: acceptance of the operator
// elements, the catalogue entries and items, and one parameter page with its
// control set per accepted operator.
#include "tavpostprocessingdockwidget.h"
#include "mp_log.h"

#include "MP_calc.h"
#include "tools/cgeometrypainter.h"
#include "gui_blendmodes.h"
#include "gui_combobox.h"
#include "gui_doublespinbox.h"
#include "tavkernelnames.h"
#include "tools/tavpositionpicker.h"
#include "tavslider.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidgetItem>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "services/tavicons.h"

// Reads operator elements into the dock and answers lookups on what was read.
// AddToStackedWidgetFromDoc() filters the elements in document order and, for each one accepted,
// appends the kernel name, the list item and the catalogue entry, then calls BuildPage(), which
// appends the page and its control set. The data here only grows at the end and in that one pass,
// so one index fits all of it; inserting, sorting or skipping in a single container would break
// that. CreateDefaultOperator() goes the other way and turns an entry plus its controls into an
// operator with parameter rows. Edits in the controls reach the dock through the slots connected
// in BuildPage().
const QColor TavPostProcessingDockWidget::s_PPOperatorColors[9] = {
    QColor(255, 127, 57, 28), QColor(248, 255, 57, 28),  QColor(118, 255, 57, 28),
    QColor(57, 255, 211, 28), QColor(57, 99, 255, 28),   QColor(187, 57, 255, 28),
    QColor(255, 57, 178, 28), QColor(128, 128, 128, 28), QColor(128, 128, 128, 28)};

namespace {

constexpr int kControlWidth = 253;
constexpr int kTextureSlots = 1024; // texture numbers 0..1023

// The attribute text itself is the key, in the context "PPOperators.xml". When no translation is
// installed for it, Qt returns the key, so the user sees the catalogue's own wording instead of an
// empty label.
QString Translate(const QString &text)
{
    if (text.isEmpty())
        return text;
    const QByteArray key = text.toUtf8();
    return QCoreApplication::translate("PPOperators.xml", key.constData());
}

// Just the exact text "1" sets a flag: a missing attribute, "true" or "01" all read as false.
bool Flag(const QDomElement &e, const char *name) { return e.attribute(name) == QLatin1String("1"); }

// Missing or unreadable text gives 0, and callers build on this: an element without a "version"
// counts as version 0 and passes the test in Shown().
int Int(const QDomElement &e, const char *name) { return e.attribute(name).toInt(); }

// Text that is no unsigned number, "-1" included, gives 0 like a missing attribute. A spline
// without a category therefore falls into category 0.
unsigned UInt(const QDomElement &e, const char *name) { return e.attribute(name).toUInt(); }

// A float from a catalogue: text that does not convert, and values that are
// not finite, read as 0.
float Float(const QDomElement &e, const char *name)
{
    const float v = e.attribute(name).toFloat();
    // Text such as "nan" does convert, and an overflow yields infinity. The test has to come
    // before the clamp in Fraction(), because std::clamp hands a NaN through unchanged.
    return std::isfinite(v) ? v : 0.0f;
}

// A relative position or colour value from a catalogue lies in 0..1.
float Fraction(const QDomElement &e, const char *name) { return std::clamp(Float(e, name), 0.0f, 1.0f); }

// Serves two levels with different results. An operator element that fails is skipped altogether,
// while a parameter element that fails still gets its control, hidden, so that the control lists
// keep one entry per element.
bool Shown(const QDomElement &e) { return Flag(e, "visible") && Int(e, "version") < 2; }

// Searches all depths below the parent, not just direct children, and returns the matches in
// document order. That order becomes the order of the controls within one kind.
QList<QDomElement> Descendants(const QDomElement &parent, const char *tag)
{
    QList<QDomElement> list;
    const QDomNodeList nodes = parent.elementsByTagName(QString::fromLatin1(tag));
    for (int i = 0; i < nodes.count(); ++i)
        list << nodes.at(i).toElement();
    return list;
}

struct STiming {
    double ms = 0.0;
    int count = 0;
};

} // namespace

// The position in the table is the returned type, so the keywords must stay in the order of
// EOperatorType. The comparison respects letter case: "color" is found at index 4, eTYPE_COLOR,
// whereas "Color" falls through to eTYPE_NONE. That value is 8 and still a valid index into the
// nine colours.
int TavPostProcessingDockWidget::TypeOfKeyword(const QString &keyword)
{
    static const char *const keywords[] = {"tonemapping", "enhance", "geometry", "exposure",
                                           "color",       "smooth",  "artwork",  "mask"};
    for (int i = 0; i < 8; ++i)
        if (keyword == QLatin1String(keywords[i]))
            return i;
    return eTYPE_NONE;
}

// Strings that differ only in letter case are equivalent, neither being less than the other. The
// order is by character code and not by locale, so "Ä" comes after "z".
bool TavPostProcessingDockWidget::caseInsensitiveLessThan(const QString &a, const QString &b)
{
    return a.toLower() < b.toLower();
}

// Searches the names accepted so far, including those from catalogues read earlier. This makes it
// the test for duplicates during loading as well as a lookup afterwards.
bool TavPostProcessingDockWidget::IsKernelInWidgetList(const QString &kernel) const
{
    return m_lstKernelNames.contains(kernel, Qt::CaseInsensitive);
}

// QStackedWidget returns null for an index outside its pages, so together with the test for a
// missing stack no index needs checking by the caller.
QWidget *TavPostProcessingDockWidget::OperatorPage(int i) const
{
    return m_pOperatorStackedWidget ? m_pOperatorStackedWidget->widget(i) : nullptr;
}

// Compares with the hash that loading stored under Qt::UserRole. The items are dereferenced
// without a test, so an item must not be deleted while it is still listed in
// m_apOperatorListItems.
int TavPostProcessingDockWidget::FindOperatorListItemIdx(unsigned int hash) const
{
    for (int i = 0; i < m_apOperatorListItems.size(); ++i)
        if (m_apOperatorListItems[i]->data(Qt::UserRole).toUInt() == hash)
            return i;
    return -1;
}

QListWidgetItem *TavPostProcessingDockWidget::FindOperatorListItem(unsigned int hash) const
{
    const int i = FindOperatorListItemIdx(hash);
    return i >= 0 ? m_apOperatorListItems[i] : nullptr;
}

int TavPostProcessingDockWidget::FindOperatorIdxByKernel(const QString &kernel) const
{
    for (int i = 0; i < m_vecOperators.size(); ++i)
        if (m_vecOperators[i].strKernel.compare(kernel, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

SOperator TavPostProcessingDockWidget::CreateDefaultOperator(int i) const
{
    // Both sizes are tested because they differ for a while during loading: an entry is appended
    // before BuildPage() starts, its control set only when BuildPage() is nearly done.
    if (i < 0 || i >= m_vecOperators.size() || i >= m_aParameterSets.size())
        return SOperator();
    // The copy brings along the kernel, the display name and the flags. Since catalogue entries
    // hold no rows, the rows appended below start at index 0.
    SOperator op = m_vecOperators[i];
    const SParameterSet &set = m_aParameterSets[i];
    // Takes the centre value, which BuildPage() sets from the catalogue's "default", and not the
    // value the slider shows at the moment.
    for (TavSlider *slider : set.apSliders) {
        SParameter p(eSLIDER);
        p.pfValues[0] = slider->GetCenterValueF();
        op.vaParameters.append(p);
    }
    // Appends one row per picker, hidden ones included, and lets the picker fill in the values.
    // The order of the calls is the row order, and it differs from the order on the page, where
    // blend modes and geometries come first.
    auto pickers = [&op](const SParameterSet::List<TavPositionPicker> &list, int kind) {
        for (TavPositionPicker *picker : list) {
            SParameter p(kind);
            picker->GetDefaultValues(p.pfValues);
            op.vaParameters.append(p);
        }
    };
    pickers(set.apPositionPickers, ::ePOS);
    pickers(set.apLinePickers, eLINE);
    pickers(set.apSplinePickers, eSPLINE);
    pickers(set.apColorPickers, ::eCOLOR);
    for (int n = 0; n < set.apBlendCombos.size(); ++n) {
        SParameter p(eCOMBO);
        p.pfValues[0] = set.apBlendCombos[n]->currentData(Qt::UserRole).toFloat();
        // The opacity is stored in percent as the box shows it, 0 to 100, and not as a fraction
        // like the slider values.
        p.pfValues[1] = static_cast<float>(set.apOpacitySpinBoxes[n]->value());
        op.vaParameters.append(p);
    }
    pickers(set.apGeometryPickers, eGEO);
    return op;
}

// May run once per catalogue, as each call adds to what is already there; only the timing figures
// start again from zero. An empty document has a null root and adds nothing. The stacked widget
// must exist beforehand, because BuildPage() uses it without a test.
void TavPostProcessingDockWidget::AddToStackedWidgetFromDoc(const QDomDocument &doc)
{
    STiming init, base;
    for (int k = 0; k < 7; ++k) {
        m_adKindMs[k] = 0.0;
        m_aiKindCount[k] = 0;
    }
    const QDomElement root = doc.documentElement();
    const QList<QDomElement> operators = root.isNull() ? QList<QDomElement>() : Descendants(root, "operator");
    for (const QDomElement &op : operators) {
        double t = MP_UI_GetActualTime();
        const bool accept = Shown(op);
        init.ms += MP_UI_CalcTimeDifference(t);
        // Counts every operator element, while the "base" count covers the accepted ones. With
        // three elements, one of them hidden and one a duplicate, the log shows 3 for init and 1
        // for base.
        ++init.count;
        if (!accept)
            continue;
        t = MP_UI_GetActualTime();
        const QString displayName = Translate(op.attribute("name"));
        // Only kernels the library has are accepted, in its spelling, so
        // that the hash of an entry and every lookup by name agree.
        const QString kernel = TavKernelNames::Canonical(op.attribute("kernel"));
        // An empty name means the library lacks the kernel. For a kernel listed twice the first
        // one read wins, also across catalogues. Nothing has been appended up to here, so leaving
        // the loop body keeps all containers in step.
        if (kernel.isEmpty() || IsKernelInWidgetList(kernel))
            continue;
        m_lstKernelNames << kernel;

        SOperator entry(kernel);
        const QString keyword = op.attribute("type");
        entry.eType = TypeOfKeyword(keyword);
        entry.strDisplayName = displayName;
        entry.bActive = true;
        entry.iprecalcSmooth = Int(op, "precalcSmooth");
        entry.bReadBWPoint = Flag(op, "readBWpoint");
        entry.bCalcBW = Flag(op, "calcBW");
        entry.bCalcGradation = Flag(op, "calcGradation");
        entry.bPano = Flag(op, "pano");

        // The item belongs to no list widget yet, so Qt does not delete it on its own until a list
        // takes it over.
        auto *item = new QListWidgetItem;
        m_apOperatorListItems.append(item);
        // Groups by the keyword as written, not by eType: two unknown keywords share eTYPE_NONE
        // and its colour but get separate groups. The name list keeps the order of first
        // appearance, which the map loses by sorting its keys.
        if (!m_mapTypeItems.contains(keyword)) {
            m_lstTypeNames << keyword;
            m_mapTypeItems.insert(keyword, QList<QListWidgetItem *>());
        }
        m_mapTypeItems[keyword].append(item);
        item->setText(displayName);
        // This is the key FindOperatorListItemIdx() searches for; without it the item could not be
        // found by hash.
        item->setData(Qt::UserRole, entry.uiKernelHash);
        item->setBackground(s_PPOperatorColors[entry.eType]);
        m_vecOperators.append(entry);
        base.ms += MP_UI_CalcTimeDifference(t);
        ++base.count;

        // Has to run once for every entry appended above. If one were left out, each later
        // operator would be paired with the page and controls of its successor.
        BuildPage(op, displayName);
    }
    struct SLine {
        const char *label;
        double ms;
        int count;
    };
    // The numbers are the kinds BuildPage() passes to mark(), and the lines are not in that order:
    // spline is 5 and stands before line, 3, and position, 4. A new kind needs a matching index in
    // both places and larger arrays.
    const SLine lines[] = {{" init    ", init.ms, init.count},
                           {" base    ", base.ms, base.count},
                           {" eCOMBO  ", m_adKindMs[0], m_aiKindCount[0]},
                           {" eGEO    ", m_adKindMs[1], m_aiKindCount[1]},
                           {" eSLIDER ", m_adKindMs[2], m_aiKindCount[2]},
                           {" eSPLINE ", m_adKindMs[5], m_aiKindCount[5]},
                           {" eLINE   ", m_adKindMs[3], m_aiKindCount[3]},
                           {" ePOS    ", m_adKindMs[4], m_aiKindCount[4]},
                           {" eCOLOR  ", m_adKindMs[6], m_aiKindCount[6]}};
    double total = 0.0;
    for (const SLine &l : lines) {
        qCDebug(lcTiming, "%s%d ms (%d)", l.label, static_cast<int>(l.ms), l.count);
        // Adds the unrounded times, so the total can exceed the sum of the printed lines: two
        // steps of 0.6 ms print as 0 each, yet the total prints as 1.
        total += l.ms;
    }
    qCDebug(lcTiming, " total   %d ms", static_cast<int>(total));
}

// Builds the controls kind by kind, which fixes their order on the page, and collects them in a
// local set that is stored at the end. There is no early return, so every call adds exactly one
// page and one set.
void TavPostProcessingDockWidget::BuildPage(const QDomElement &op, const QString &displayName)
{
    auto *page = new QGroupBox(this);
    m_pOperatorStackedWidget->addWidget(page);
    auto *layout = new QVBoxLayout(page);
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // Ties the page to its size hint, so it follows the controls as they are shown or hidden and
    // is not stretched by the stack.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(9, 0, 10, 11);
    page->setTitle(displayName);
    layout->addSpacing(5);

    SParameterSet set;
    bool hasParameters = false;
    int kind = -1;
    double last = MP_UI_GetActualTime();
    // Books the time since the last call to the kind that was running and starts the next one. The
    // first call finds kind -1 and books nothing; the closing mark(-1) books the colours and
    // starts none. For example, mark(0) at 100 and mark(1) at 104 add 4 to the blend mode time.
    auto mark = [&](int next) {
        const double now = MP_UI_GetActualTime();
        if (kind >= 0)
            m_adKindMs[kind] += now - last;
        kind = next;
        last = now;
    };
    // Without a key the tool tip stays empty, and Qt then shows none; ToolTip() is not applied to
    // an empty text.
    auto tip = [](const QDomElement &e) {
        const QString key = e.attribute("tooltip");
        return key.isEmpty() ? QString() : ToolTip(Translate(key));
    };

    mark(0);
    const QList<QDomElement> comboElements = Descendants(op, "combo");
    m_aiKindCount[0] += comboElements.size();
    for (const QDomElement &e : comboElements) {
        const bool shown = Shown(e);
        auto *row = new QHBoxLayout;
        layout->addLayout(row);
        auto *browser = new QPushButton(this);
        browser->setIcon(TavIcons::Icon("TavBrowser"));
        browser->setToolTip(ToolTip(tr("Tooltip LayerMode Browser Button")));
        browser->setFixedSize(32, 26);
        browser->setFlat(true);
        browser->hide();
        row->addWidget(browser);
        auto *combo = new GUI::CComboBox(page);
        GUI::FillBlendModeComboBox(combo);
        combo->setToolTip(tip(e));
        // Must follow the filling, since count() is what lets the popup show all modes without
        // scrolling.
        combo->setMaxVisibleItems(combo->count());
        combo->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
        // The longest mode name must not widen the page past the dock.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(12);
        combo->setStyleSheet("font: 10px;");
        combo->setVisible(shown);
        row->addWidget(combo);
        // Connected after the filling, which can change the current entry. parameterValueChanged()
        // would otherwise run while this page has no control set in m_aParameterSets yet.
        connect(combo, &QComboBox::currentIndexChanged, this, &TavPostProcessingDockWidget::parameterValueChanged);
        if (shown) {
            auto *label = new QLabel(tr("Deckkraft"));
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            label->setStyleSheet("font: 9px;");
            row->addWidget(label);
        }
        auto *spin = new GUI::CDoubleSpinBox(this);
        spin->setToolTip(ToolTip(tr("Tooltip LayerEffekt SpinBox")));
        spin->setFixedHeight(22);
        spin->setDecimals(0);
        spin->setRange(0, 100);
        spin->setSingleStep(10);
        spin->setAccelerated(true);
        spin->setValue(100);
        spin->setSuffix("%");
        spin->SetValueFieldWidth(55);
        spin->setVisible(shown);
        row->addWidget(spin);
        connect(spin, &QDoubleSpinBox::valueChanged, this, &TavPostProcessingDockWidget::opactiySpinBoxValueChanged);
        // Both lists grow together, hidden elements included, so index n names a blend mode and
        // its opacity. CreateDefaultOperator() reads them as such pairs.
        set.apBlendCombos.append(combo);
        set.apOpacitySpinBoxes.append(spin);
        hasParameters |= shown;
    }

    mark(1);
    const QList<QDomElement> geometryElements = Descendants(op, "geometry");
    m_aiKindCount[1] += geometryElements.size();
    for (const QDomElement &e : geometryElements) {
        const bool shown = Shown(e);
        auto *picker = new TavPositionPicker(TavPositionPicker::eMODE_GEOMETRY, Translate(e.attribute("name")), page,
                                             TavPositionPicker::eSPLINE_NONE, MainWindow());
        picker->setFixedWidth(kControlWidth);
        layout->addWidget(picker);
        picker->setToolTip(tip(e));
        // Hidden even for a shown parameter: the picker holds the points, and the edit button
        // below is the way to them. Whether the parameter is shown is carried by the enabled state
        // instead.
        picker->hide();
        picker->setEnabled(shown);
        // Gives every point a default, so the reset that follows has a defined value for each of
        // them.
        for (unsigned i = 0; i < TavPositionPicker::kPoints; ++i)
            picker->SetDefaultValue(0.0f, 0.0f, i);
        picker->ResetToDefaultValues(false);
        connect(picker, &TavPositionPicker::valueUpdated, this, &TavPostProcessingDockWidget::parameterValueChanged);
        set.apGeometryPickers.append(picker);
        // The button row tucks under a shown picker; nothing here shows the
        // picker, and under a hidden one the pull would overlap the rows.
        const int tuck = picker->isHidden() ? 0 : -10;
        layout->addSpacing(tuck);
        auto *row = new QHBoxLayout;
        layout->addLayout(row);
        struct SButton {
            const char *icon;
            const char *key;
            int w;
            Qt::Alignment align;
            SParameterSet::List<QPushButton> *array;
        };
        // QT_TR_NOOP marks the keys for translation here, because tr() in the loop receives a
        // variable the extraction tool cannot read. The last column names the list that receives
        // the button, which gives each list one button per geometry, at the picker's index.
        const SButton buttons[] = {
            {"GeometryEdit", QT_TR_NOOP("Tooltip GeometryButton Select"), 52, Qt::AlignLeft,
             &set.apGeometryEditButtons},
            {"GeometryCopy", QT_TR_NOOP("Tooltip GeometryButtonCopy Select"), 32, Qt::AlignRight,
             &set.apGeometryCopyButtons},
            {"GeometryPaste", QT_TR_NOOP("Tooltip GeometryButtonPaste Select"), 32, Qt::AlignLeft,
             &set.apGeometryPasteButtons},
            {"GeometryDelete", QT_TR_NOOP("Tooltip GeometryButtonClear Select"), 40, Qt::AlignRight,
             &set.apGeometryDeleteButtons},
        };
        for (const SButton &b : buttons) {
            auto *button = new QPushButton(page);
            button->setIcon(TavIcons::Icon(b.icon));
            button->setToolTip(ToolTip(tr(b.key)));
            button->setFixedSize(b.w, 32);
            row->addWidget(button, 0, b.align | Qt::AlignVCenter);
            button->hide();
            b.array->append(button);
        }
        set.apGeometryPasteButtons.last()->setEnabled(false);
        // The edit button opens the geometry painter on this picker; every
        // finished edit there comes back through the picker's valueUpdated().
        QPushButton *edit = set.apGeometryEditButtons.last();
        // The loop hid all four buttons; of these, this one alone is shown again here, provided
        // the parameter is.
        edit->setVisible(shown);
        // Captures the pointer and a copy of the name, since the click comes long after this
        // function has returned. Button and picker are both children of the page and go away with
        // it. Without a geometry painter the click does nothing.
        connect(edit, &QPushButton::clicked, this, [picker, displayName]() {
            if (g_pGeometryPainter)
                g_pGeometryPainter->Show(picker, displayName);
        });
        layout->addSpacing(tuck);
        hasParameters |= shown;
    }

    mark(2);
    const QList<QDomElement> sliderElements = Descendants(op, "slider");
    m_aiKindCount[2] += sliderElements.size();
    for (const QDomElement &e : sliderElements) {
        const bool shown = Shown(e);
        const bool texture = Flag(e, "hastexture");
        const int minimum = Int(e, "min");
        const int maximum = Int(e, "max");
        auto *row = new QHBoxLayout;
        layout->addLayout(row);
        if (texture) {
            // Texture numbers come from outside: only the library's slots
            // 0..1023 are requested, and an empty range requests none.
            const int first = std::max(minimum, 0);
            const int last = std::min(maximum, kTextureSlots - 1);
            // With min -5 and max 2000 this requests 0 to 1023; with min 10 and max 5 the body
            // does not run. The slider further down still receives the unclamped limits.
            for (int n = first; n <= last; ++n)
                MP_UI_SetTextureNeeded(n, 1);
            auto *button = new QPushButton(page);
            button->setIcon(TavIcons::Icon("TextureSelect"));
            button->setToolTip(ToolTip(tr("Tooltip SliderButton Texture Select")));
            button->setFixedHeight(51);
            button->setVisible(shown);
            connect(button, &QPushButton::clicked, this, &TavPostProcessingDockWidget::textureButtonPressed);
            row->addWidget(button);
            // Just sliders with a texture add a button, so the indices differ from those of
            // apSliders: if the second of three sliders is the only one with a texture, its button
            // is at 0 and the slider at 1.
            set.apTextureButtons.append(button);
            layout->addSpacerItem(new QSpacerItem(10, 16, QSizePolicy::Minimum, QSizePolicy::Minimum));
        }
        // Negative values are raised to 0 before the cast; -1 would otherwise turn into
        // 4294967295.
        const int grating = std::max(Int(e, "grating"), 0);
        auto *slider = new TavSlider(page, Translate(e.attribute("name")), Translate(e.attribute("low")),
                                     Translate(e.attribute("high")), e.attribute("unit"), minimum, maximum, 5,
                                     static_cast<unsigned>(grating), false, Translate(e.attribute("style")), false);
        slider->setFixedWidth(kControlWidth);
        row->addWidget(slider);
        slider->setToolTip(tip(e));
        // A texture slider stays hidden because its button takes its place on the page. It remains
        // enabled and in the set, so it still supplies a parameter row.
        slider->setVisible(shown && !texture);
        slider->SetEnabled(shown);
        // The default is a relative position in 0..1, not a value in the units of min and max, and
        // "1.5" is cut to 1. It goes into the current and the centre value; the latter is what
        // CreateDefaultOperator() reads.
        const float fraction = Fraction(e, "default");
        slider->SetValueF(fraction);
        slider->SetCenterValueF(fraction);
        slider->m_bIsRadius = Flag(e, "isradius");
        connect(slider, &TavSlider::valueUpdated, this, &TavPostProcessingDockWidget::parameterValueChanged);
        set.apSliders.append(slider);
        hasParameters = true;
    }

    // The part that line, position, spline and colour have in common. It returns a picker for
    // hidden elements too, so the loops below need no test. The caller sets the defaults for its
    // kind and appends the picker to the right list. Geometries are built separately, as their
    // picker is hidden in any case.
    auto picker = [&](TavPositionPicker::EMode mode, const QDomElement &e,
                      TavPositionPicker::ESplineMode family = TavPositionPicker::eSPLINE_NONE) {
        auto *p = new TavPositionPicker(mode, Translate(e.attribute("name")), page, family, MainWindow());
        p->setFixedWidth(kControlWidth);
        layout->addWidget(p);
        p->setToolTip(tip(e));
        if (!Shown(e)) {
            p->hide();
            p->setEnabled(false);
        }
        connect(p, &TavPositionPicker::valueUpdated, this, &TavPostProcessingDockWidget::parameterValueChanged);
        hasParameters = true;
        return p;
    };

    mark(3);
    const QList<QDomElement> lineElements = Descendants(op, "line");
    m_aiKindCount[3] += lineElements.size();
    for (const QDomElement &e : lineElements) {
        TavPositionPicker *p = picker(TavPositionPicker::eMODE_LINE, e);
        p->SetDefaultValue(Fraction(e, "x1"), Fraction(e, "y1"), 0u);
        p->SetDefaultValue(Fraction(e, "x2"), Fraction(e, "y2"), 1u);
        // The reset comes after both end points have their defaults, because it takes the current
        // values from them.
        p->ResetToDefaultValues(false);
        set.apLinePickers.append(p);
    }
    mark(4);
    const QList<QDomElement> positionElements = Descendants(op, "position");
    m_aiKindCount[4] += positionElements.size();
    for (const QDomElement &e : positionElements) {
        TavPositionPicker *p = picker(TavPositionPicker::eMODE_POSITION, e);
        p->SetPositionType(UInt(e, "type"));
        p->SetDefaultValue(Fraction(e, "x"), Fraction(e, "y"), 0u);
        p->ResetToDefaultValues(false);
        set.apPositionPickers.append(p);
    }
    mark(5);
    const QList<QDomElement> splineElements = Descendants(op, "spline");
    m_aiKindCount[5] += splineElements.size();
    for (const QDomElement &e : splineElements) {
        const unsigned category = UInt(e, "category");
        // A category of 2 or more selects no family, and a missing one reads as 0, the gradation
        // curves. "default" is a whole number handed to SetSplineMode() here, unlike the 0..1
        // fraction of a slider.
        const auto family = category == 0   ? TavPositionPicker::eSPLINE_GRADATION
                            : category == 1 ? TavPositionPicker::eSPLINE_EFFECT
                                            : TavPositionPicker::eSPLINE_NONE;
        TavPositionPicker *p = picker(TavPositionPicker::eMODE_SPLINE, e, family);
        p->SetSplineMode(family, UInt(e, "default"));
        bool ok = false;
        const unsigned colourMode = e.attribute("color").toUInt(&ok);
        p->SetDisplayColorMode(ok ? colourMode : 0);
        set.apSplinePickers.append(p);
    }
    mark(6);
    const QList<QDomElement> colorElements = Descendants(op, "color");
    m_aiKindCount[6] += colorElements.size();
    for (const QDomElement &e : colorElements) {
        TavPositionPicker *p = picker(TavPositionPicker::eMODE_COLOR, e);
        p->SetDefaultValue(Fraction(e, "r"), Fraction(e, "g"), Fraction(e, "b"));
        p->ResetToDefaultValues(false);
        set.apColorPickers.append(p);
    }

    mark(-1);
    // Appended even when it is empty, so that ParameterSet(i) still belongs to entry i for an
    // operator without parameters.
    m_aParameterSets.append(set);
    if (!hasParameters) {
        auto *note = new QLabel(tr("keine Parameter verfügbar"), page);
        note->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        note->setStyleSheet("font: italic");
        note->setFixedSize(253, 15);
        layout->addWidget(note);
    }
    layout->addSpacing(15);
}
