// The post-processing dock built from the compiled-in operator catalogue and
// from small catalogues written by the tests: acceptance, pages, catalogue
// lists with their filters and headers, modes, blend modes and layer icons.
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "open_window_document.h"

#include "MP_calc.h"
#include "tools/cgeometrypainter.h"
#include "postprocessing/dock/_qlistwidget.h"
#include "gui_blendmodes.h"
#include "gui_combobox.h"
#include "gui_lineeditext.h"
#include "tavcollapsible.h"
#include "postprocessing/dock/tavlayericons.h"
#include "postprocessing/dock/tavoperatortexts.h"
#include "pp_catalogue_facts.h"
#include "qt_tool.h"
#include "tools/tavpositionpicker.h"
#include "postprocessing/dock/tavpostprocesslistwidget.h"
#include "tavslider.h"
#include "postprocessing/dock/tavtonemappinglistwidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QListWidgetItem>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include "tavpostprocessingdock_testaccess.h"

namespace {

// Builds a fresh dock without a parent. The living dock is also what
// CPostProcessing::KernelCatalogue() returns, and destroying it sets that back to null, so a test
// should keep one dock at a time and make a new one when it must not inherit added operators or
// button states.
std::unique_ptr<TavPostProcessingDockWidget> MakeDock()
{
    return std::make_unique<TavPostProcessingDockWidget>("Expertenmodus", nullptr, OpenWindowDocument());
}

// Finds the header by its count: the first label anywhere below the section whose text has an
// opening bracket, as in "Tonemapping (3/3)". A label with a bracket that comes earlier in the
// child order would be taken instead. Without a match the result is empty and the caller's
// comparison fails.
QString HeaderText(TavCollapsible *section)
{
    for (QLabel *label : section->findChildren<QLabel *>())
        if (label->text().contains('('))
            return label->text();
    return QString();
}

// Counts by the hidden flag of each item, which the filters set, so the result does not depend on
// the dock being on screen or on the scroll position.
int ShownRows(QListWidget *list)
{
    int n = 0;
    for (int r = 0; r < list->count(); ++r)
        n += list->item(r)->isHidden() ? 0 : 1;
    return n;
}

// Wraps the operators in the root element and parses them. The check is an EXPECT because ASSERT
// cannot be used in a function that returns a value; malformed text therefore marks the test as
// failed but still hands back a document.
QDomDocument Doc(const QString &operators)
{
    QDomDocument doc;
    const QString text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><operators>" + operators + "</operators>";
    EXPECT_TRUE(doc.setContent(text)) << text.toStdString();
    return doc;
}

// Attributes and body are pasted in as they are, so the caller supplies the quotes and any
// escaping.
QString Op(const QString &attributes, const QString &body = QString())
{
    return "<operator " + attributes + ">" + body + "</operator>";
}

// Works out a kernel hash the way the catalogue entries do: qHash of the name as a QString, cut to
// 32 bits. It depends on letter case, so two spellings of one kernel give different hashes.
uint32_t Hash(const char *kernel) { return static_cast<uint32_t>(qHash(QString::fromLatin1(kernel))); }

// The compiled-in catalogue as its XML describes it.
const SCatalogueFacts &Facts()
{
    // The XML is read once per process, at the first call. The check after it runs at each call,
    // so a failed read shows up in each test that asks for the facts.
    static const SCatalogueFacts facts = ReadCatalogueFacts();
    EXPECT_TRUE(facts.read);
    return facts;
}

// The number of entries of the compiled-in catalogue: the first entry of a
// catalogue a test adds has this index.
int BuiltIn() { return Facts().shown; }

} // namespace

TEST(PPCatalogue, BuiltInResourceGivesSixtyFourOperatorsWithPagesAndSets)
{
    auto dock = MakeDock();
    // With an empty catalogue the loops below would run zero times and pass without checking a
    // thing.
    ASSERT_GT(BuiltIn(), 0);
    ASSERT_EQ(dock->CatalogueSize(), BuiltIn());
    // Page, parameter set, list item and catalogue entry are tied together by index alone, so all
    // of these containers must have the same length.
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pOperatorStackedWidget(dock)->count(), BuiltIn());
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_aParameterSets(dock).size(), BuiltIn());
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_apOperatorListItems(dock).size(), BuiltIn());
    // Type names are collected in the order in which the types first appear in the catalogue.
    // "geometry" is not among them because no accepted built-in operator has that type.
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_lstTypeNames(dock),
              QStringList({"tonemapping", "mask", "enhance", "exposure", "color", "smooth", "artwork"}));
    int pano = 0;
    for (int i = 0; i < BuiltIn(); ++i) {
        const SOperator &op = dock->CatalogueEntry(i);
        pano += op.bPano ? 1 : 0;
        // A catalogue entry describes the operator only. Its parameter rows are made by
        // CreateDefaultOperator, as BuiltInPages shows.
        EXPECT_TRUE(op.vaParameters.isEmpty());
        EXPECT_EQ(op.uiKernelHash, Hash(op.strKernel.toLatin1().constData()));
        EXPECT_EQ(TavPostProcessingDockTestAccess::m_apOperatorListItems(dock)[i]->data(Qt::UserRole).toUInt(),
                  op.uiKernelHash);
        EXPECT_EQ(TavPostProcessingDockTestAccess::m_apOperatorListItems(dock)[i]->background().color(),
                  TavPostProcessingDockTestAccess::s_PPOperatorColors()[op.eType]);
        auto *page = qobject_cast<QGroupBox *>(dock->OperatorPage(i));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->title(), op.strDisplayName);
        // Every operator has one blend row and one geometry picker.
        EXPECT_EQ(dock->ParameterSet(i).apBlendCombos.size(), 1);
        EXPECT_EQ(dock->ParameterSet(i).apGeometryPickers.size(), 1);
    }
    EXPECT_EQ(pano, Facts().pano);

    const int retinex = dock->FindOperatorIdxByKernel("MP_calcPixelLumRetinex");
    // An unknown kernel gives -1, which must not reach CatalogueEntry as an index.
    ASSERT_GE(retinex, 0);
    EXPECT_TRUE(dock->CatalogueEntry(retinex).bCalcGradation);
    EXPECT_TRUE(dock->CatalogueEntry(dock->FindOperatorIdxByKernel("MP_calcPixelautomaticbwpoint")).bReadBWPoint);
    EXPECT_TRUE(dock->CatalogueEntry(dock->FindOperatorIdxByKernel("MP_calcPixelWhitebalance")).bCalcBW);

    // Sliders of the built-in catalogue, those marked invisible hidden.
    int sliders = 0, hidden = 0;
    for (const SParameterSet &set : TavPostProcessingDockTestAccess::m_aParameterSets(dock))
        for (TavSlider *s : set.apSliders) {
            ++sliders;
            // isHidden() reports the slider's own flag. isVisible() would be false for every
            // slider as long as the dock itself is not on screen.
            hidden += s->isHidden() ? 1 : 0;
        }
    EXPECT_EQ(sliders, Facts().sliders);
    EXPECT_EQ(hidden, Facts().hiddenSliders);
}

TEST(PPCatalogue, BuiltInPages)
{
    auto dock = MakeDock();
    // "Maske entfernen": hidden blend row and geometry, and the note.
    const int remove = dock->FindOperatorIdxByKernel("MP_calcPixelMaskRemove");
    ASSERT_GE(remove, 0);
    QWidget *page = dock->OperatorPage(remove);
    bool note = false;
    for (QLabel *l : page->findChildren<QLabel *>())
        note |= l->text() == "keine Parameter verfügbar";
    EXPECT_TRUE(note);
    EXPECT_TRUE(dock->ParameterSet(remove).apBlendCombos[0]->isHidden());
    EXPECT_TRUE(dock->ParameterSet(remove).apOpacitySpinBoxes[0]->isHidden());

    // Tone mapping "Color Constancy": blend row, two visible sliders and a
    // curve; the hidden sliders still take rows 0, 3 and 4.
    const int retinex = dock->FindOperatorIdxByKernel("MP_calcPixelLumRetinex");
    const SParameterSet &set = dock->ParameterSet(retinex);
    ASSERT_EQ(set.apSliders.size(), 5);
    const bool visible[5] = {false, true, true, false, false};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(!set.apSliders[i]->isHidden(), visible[i]) << i;
    EXPECT_EQ(set.apSplinePickers.size(), 1);
    EXPECT_FALSE(set.apBlendCombos[0]->isHidden());
    EXPECT_TRUE(set.apSliders[0]->m_bIsRadius);
    EXPECT_FLOAT_EQ(set.apSliders[1]->GetValueF(), 0.35f);
    const SOperator op = dock->CreateDefaultOperator(retinex);
    // Hidden sliders count as rows too: five sliders, one curve, one blend row and one geometry
    // row make eight. Code that reads a row by its number relies on this.
    ASSERT_EQ(op.vaParameters.size(), 8);
    const int kinds[8] = {eSLIDER, eSLIDER, eSLIDER, eSLIDER, eSLIDER, eSPLINE, eCOMBO, eGEO};
    for (int r = 0; r < 8; ++r)
        EXPECT_EQ(op.vaParameters[r].eType, kinds[r]) << r;
    // The blend row holds two values: the mode number first, then the opacity in percent. Mode 0
    // at 100 is the default, the same 100 the opacity spin box shows further down.
    EXPECT_FLOAT_EQ(op.vaParameters[6].pfValues[0], 0.0f);
    EXPECT_FLOAT_EQ(op.vaParameters[6].pfValues[1], 100.0f);

    // Vignette: position (0.5, 0.5) and white colour; geometry hidden with
    // its copy, paste and delete buttons, paste disabled; opacity 100 % in steps of 10.
    const int vignette = dock->FindOperatorIdxByKernel("MP_calcPixelVignette");
    const SParameterSet &v = dock->ParameterSet(vignette);
    ASSERT_EQ(v.apPositionPickers.size(), 1);
    float values[256];
    v.apPositionPickers[0]->GetDefaultValues(values);
    EXPECT_FLOAT_EQ(values[0], 0.5f);
    EXPECT_FLOAT_EQ(values[1], 0.5f);
    v.apColorPickers[0]->GetDefaultValues(values);
    EXPECT_FLOAT_EQ(values[2], 1.0f);
    EXPECT_TRUE(v.apGeometryPickers[0]->isHidden());
    for (auto *b : {v.apGeometryCopyButtons[0], v.apGeometryPasteButtons[0], v.apGeometryDeleteButtons[0]})
        EXPECT_TRUE(b->isHidden());
    // The edit button opens the geometry painter on the parameter's picker.
    EXPECT_FALSE(v.apGeometryEditButtons[0]->isHidden());
    {
        CGeometryPainter painter(nullptr, OpenWindowDocument());
        TavPositionPicker *opened = nullptr;
        QString title;
        // The hook is static and captures opened and title by reference. It is cleared right after
        // the click, since a later run of the painter would otherwise write to locals that no
        // longer exist. Returning eACCEPTED ends the run at once, without waiting for a user.
        CGeometryPainter::s_RunHook = [&](CGeometryPainter *w) {
            opened = w->Picker();
            title = w->Title()->text();
            return int(GUI::CDialog::eACCEPTED);
        };
        v.apGeometryEditButtons[0]->click();
        CGeometryPainter::s_RunHook = nullptr;
        EXPECT_EQ(opened, v.apGeometryPickers[0]);
        EXPECT_FALSE(title.isEmpty());
    }
    EXPECT_FALSE(v.apGeometryPasteButtons[0]->isEnabled());
    QDoubleSpinBox *spin = v.apOpacitySpinBoxes[0];
    EXPECT_EQ(spin->value(), 100.0);
    EXPECT_EQ(spin->suffix(), "%");
    EXPECT_EQ(spin->singleStep(), 10.0);
    GUI::CComboBox *combo = v.apBlendCombos[0];
    // 43 blend modes and 10 separator rows; BlendModeCombo checks them one by one.
    EXPECT_EQ(combo->count(), 53);
    EXPECT_EQ(combo->maxVisibleItems(), combo->count());
}

TEST(PPCatalogue, ListsHeadersAndFilters)
{
    auto dock = MakeDock();
    QListWidget *tm = TavPostProcessingDockTestAccess::m_pTonemappingList(dock);
    QListWidget *pp = TavPostProcessingDockTestAccess::m_pFilterList(dock);
    const SCatalogueFacts &f = Facts();
    // Builds the expected header, for instance "Post-Processing Filter (0/40)" for no shown row
    // out of 40. The first number follows the filters, the second stays at the size of the list.
    const auto header = [](const char *title, int shown, int all) {
        return QString("%1 (%2/%3)").arg(title).arg(shown).arg(all);
    };
    // The count is pinned to a literal as well as to the XML because the list height and the 3/3
    // header below hold for three rows. Another tone mapping operator changes all of them
    // together.
    ASSERT_EQ(tm->count(), 3);
    EXPECT_EQ(tm->count(), f.tonemapping);
    EXPECT_EQ(tm->height(), 69);
    ASSERT_EQ(pp->count(), f.filters);
    EXPECT_EQ(HeaderText(TavPostProcessingDockTestAccess::m_pTonemappingCollapsible(dock)),
              header("Tonemapping", 3, 3));
    EXPECT_EQ(HeaderText(TavPostProcessingDockTestAccess::m_pFilterCollapsible(dock)),
              header("Post-Processing Filter", f.filters, f.filters));

    // Grouped by first appearance of the type, each group sorted ignoring case.
    const int order[] = {TavPostProcessingDockWidget::eTYPE_MASK,     TavPostProcessingDockWidget::eTYPE_ENHANCE,
                         TavPostProcessingDockWidget::eTYPE_EXPOSURE, TavPostProcessingDockWidget::eTYPE_COLOR,
                         TavPostProcessingDockWidget::eTYPE_SMOOTH,   TavPostProcessingDockWidget::eTYPE_ARTWORK};
    int group = 0;
    for (int r = 0; r < pp->count(); ++r) {
        const int type =
            dock->CatalogueEntry(dock->FindOperatorListItemIdx(pp->item(r)->data(Qt::UserRole).toUInt())).eType;
        // The group index only moves forward. If a mask row came after a colour row, the search
        // would run from index 3 past the end to 6, and the assertion below would name the row.
        // Types without a row are simply stepped over.
        while (group < 6 && order[group] != type)
            ++group;
        ASSERT_LT(group, 6) << "row " << r << " out of group order";
    }
    // Spot checks of the sorting inside the first group. There are 12 masks, so they fill rows 0
    // to 11 and "Maske entfernen" is the last of them: the hyphen in "Maske - ..." sorts before
    // the letter e.
    EXPECT_EQ(pp->item(0)->text(), "Maske - Details");
    EXPECT_EQ(pp->item(1)->text(), "Maske - Farbanteil Blau");
    EXPECT_EQ(pp->item(11)->text(), "Maske entfernen");

    // Panorama: only the filters marked for panoramas; off again shows all.
    ASSERT_LT(f.panoFilters, f.filters);
    TavPostProcessingDockTestAccess::m_pFilterPanoramaButton(dock)->click();
    EXPECT_EQ(ShownRows(pp), f.panoFilters);
    EXPECT_EQ(HeaderText(TavPostProcessingDockTestAccess::m_pFilterCollapsible(dock)),
              header("Post-Processing Filter", f.panoFilters, f.filters));
    TavPostProcessingDockTestAccess::m_pFilterPanoramaButton(dock)->click();
    EXPECT_EQ(ShownRows(pp), f.filters);

    // Types: the mask button hides the masks; "none" hides everything and
    // keeps the panorama button's state; "all" brings them back.
    ASSERT_EQ(f.masks, 12);
    TavPostProcessingDockTestAccess::m_pFilterMaskButton(dock)->click();
    EXPECT_EQ(ShownRows(pp), f.filters - f.masks);
    // At this point masks are off and panorama is on. "None" switches the remaining types off, and
    // "all" switches every type back on, masks included, but leaves panorama alone. That is why
    // the count after "all" is the full number of panorama filters, not that number less the
    // masks.
    TavPostProcessingDockTestAccess::m_pFilterPanoramaButton(dock)->click();
    TavPostProcessingDockTestAccess::m_pFilterNoneButton(dock)->click();
    EXPECT_EQ(ShownRows(pp), 0);
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pFilterPanoramaButton(dock)->isChecked());
    TavPostProcessingDockTestAccess::m_pFilterAllButton(dock)->click();
    EXPECT_EQ(ShownRows(pp), f.panoFilters);
    TavPostProcessingDockTestAccess::m_pFilterPanoramaButton(dock)->click();
    // The geometry button changes nothing: no geometry operator is accepted.
    TavPostProcessingDockTestAccess::m_pFilterGeometryButton(dock)->click();
    EXPECT_EQ(ShownRows(pp), f.filters);

    // The filter list's menu clicks the dock's buttons.
    emit TavPostProcessingDockTestAccess::m_pFilterList(dock)->contextFilterMask();
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pFilterMaskButton(dock)->isChecked());
    EXPECT_EQ(ShownRows(pp), f.filters - f.masks);
    QMenu menu;
    TavPostProcessingDockTestAccess::m_pFilterList(dock)->FillContextMenu(&menu, false);
    EXPECT_EQ(menu.actions().size(), 10); // all, none, separator, seven types
    // Types and search text work together, so the masks have to be listed again before the search.
    // With their button still off, the count for "MASKE" would fall short of the number of
    // matching names.
    emit TavPostProcessingDockTestAccess::m_pFilterList(dock)->contextFilterAll();

    // Search: no match hides every row.
    TavPostProcessingDockTestAccess::m_pFilterSearchLineEdit(dock)->setText("zzz-kein-filter");
    EXPECT_EQ(ShownRows(pp), 0);
    EXPECT_EQ(HeaderText(TavPostProcessingDockTestAccess::m_pFilterCollapsible(dock)),
              header("Post-Processing Filter", 0, f.filters));
    // The new text replaces the old search, and rows hidden by it come back. Upper case input has
    // to match names written as "Maske". Other filters may have the word in their name too, hence
    // at least as many hits as there are masks.
    TavPostProcessingDockTestAccess::m_pFilterSearchLineEdit(dock)->setText("MASKE");
    EXPECT_GE(f.FiltersNamed("maske"), f.masks);
    EXPECT_EQ(ShownRows(pp), f.FiltersNamed("maske"));
}

TEST(PPCatalogue, ModesAndInfoText)
{
    auto dock = MakeDock();
    // A new dock starts in finish mode, with the expert button and all expert sections hidden. The
    // click below still works, because click() needs an enabled button, not a visible one.
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pFinishModeButton(dock)->isChecked());
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pExpertModeButton(dock)->isChecked());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pExpertModeButton(dock)->isHidden());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pFilterStackGroupBox(dock)->isHidden());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pTonemappingCollapsible(dock)->isHidden());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pFilterCollapsible(dock)->isHidden());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pOperatorStackedWidget(dock)->isHidden());

    TavPostProcessingDockTestAccess::m_pExpertModeButton(dock)->click();
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pExpertModeButton(dock)->isChecked());
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pFinishModeButton(dock)->isChecked());
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pFilterStackGroupBox(dock)->isHidden());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pOperatorStackedWidget(dock)->isHidden()); // empty stack
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pFilterCollapsible(dock)->isHidden());
    TavPostProcessingDockTestAccess::m_pExpertModeButton(dock)->click(); // the current mode stays
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pExpertModeButton(dock)->isChecked());

    // The two buttons act as a pair in which exactly one is checked. Clicking the checked one
    // again must not release it, or the dock would be left without a mode.
    TavPostProcessingDockTestAccess::m_pFinishModeButton(dock)->click();
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pFinishModeButton(dock)->isChecked());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pFilterStackGroupBox(dock)->isHidden());
    TavPostProcessingDockTestAccess::m_pFinishModeButton(dock)->click();
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pFinishModeButton(dock)->isChecked());
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pExpertModeButton(dock)->isChecked());

    // Both strings start out empty, so equal results show that the text does not depend on an
    // earlier call.
    QString a, b;
    dock->GetInfoText(a);
    dock->GetInfoText(b);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(a.endsWith("</br>"));
    EXPECT_EQ(g_pTavPostProcessingDockWidget, dock.get());
    EXPECT_EQ(CPostProcessing::KernelCatalogue(), dock.get());
    // The dock has to withdraw itself when it is destroyed, otherwise CPostProcessing would keep a
    // pointer to a deleted catalogue.
    dock.reset();
    EXPECT_EQ(CPostProcessing::KernelCatalogue(), nullptr);
}

// Acceptance of operator elements: a table of one-operator catalogues.
TEST(PPCatalogue, AcceptanceTable)
{
    struct SCase {
        const char *name;
        QString xml;
        bool accepted;
    };
    // The accepted cases need a kernel that the library knows but the built-in catalogue does not
    // list. If MP_calcPixelSharpen were added to that catalogue, they would be refused as
    // duplicates and another free kernel would be needed here.
    const QString k = "kernel=\"MP_calcPixelSharpen\" name=\"X\" type=\"enhance\"";
    // Three rules decide. The version must be below 2, where a missing one passes and negative
    // ones do too. The visible attribute must be exactly "1", so neither "true" nor " 1" will do.
    // The kernel must be known to the library and not yet listed, with letter case ignored.
    const SCase cases[] = {
        {"version 0", Op("visible=\"1\" version=\"0\" " + k), true},
        {"version 1", Op("visible=\"1\" version=\"1\" " + k), true},
        {"version -3", Op("visible=\"1\" version=\"-3\" " + k), true},
        {"no version", Op("visible=\"1\" " + k), true},
        {"version 2", Op("visible=\"1\" version=\"2\" " + k), false},
        {"version 14", Op("visible=\"1\" version=\"14\" " + k), false},
        {"visible true", Op("visible=\"true\" version=\"0\" " + k), false},
        {"visible blank 1", Op("visible=\" 1\" version=\"0\" " + k), false},
        {"no visible", Op("version=\"0\" " + k), false},
        {"unknown kernel", Op("visible=\"1\" kernel=\"MP_calcPixelNoSuchKernel\" name=\"X\" type=\"enhance\""), false},
        {"empty kernel", Op("visible=\"1\" kernel=\"\" name=\"X\" type=\"enhance\""), false},
        {"bare prefix", Op("visible=\"1\" kernel=\"MP_calcPixel\" name=\"X\" type=\"enhance\""), false},
        {"built-in kernel", Op("visible=\"1\" kernel=\"MP_calcPixelVignette\" name=\"Other\" type=\"color\""), false},
        {"built-in kernel other case",
         Op("visible=\"1\" kernel=\"mp_calcpixelVIGNETTE\" name=\"Other\" type=\"color\""), false},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own dock, because an accepted kernel stays in the catalogue and would
        // make the following cases with the same kernel duplicates.
        auto dock = MakeDock();
        dock->AddToStackedWidgetFromDoc(Doc(c.xml));
        EXPECT_EQ(dock->CatalogueSize(), BuiltIn() + (c.accepted ? 1 : 0));
        // A refused operator must leave no page and no parameter set behind, since the indexes of
        // later entries would no longer match.
        EXPECT_EQ(TavPostProcessingDockTestAccess::m_pOperatorStackedWidget(dock)->count(), dock->CatalogueSize());
        EXPECT_EQ(TavPostProcessingDockTestAccess::m_aParameterSets(dock).size(), dock->CatalogueSize());
    }
}

// Kernel names: one rule (letter case ignored) for acceptance and lookups,
// and the entry carries the library's spelling, so the hash of a stack entry
// written in the library's spelling finds it, and no lookup falls back to
// another entry.
TEST(PPCatalogue, KernelNamesFollowOneCaseRule)
{
    auto dock = MakeDock();
    // Both elements name the same kernel in different letter case. The first one wins, so the
    // catalogue grows by one and the entry keeps the name "A"; the second is dropped.
    dock->AddToStackedWidgetFromDoc(Doc(Op("visible=\"1\" kernel=\"mp_calcpixelSHARPEN\" name=\"A\" type=\"enhance\"") +
                                        Op("visible=\"1\" kernel=\"MP_calcPixelSharpen\" name=\"B\" type=\"color\"")));
    const int added = BuiltIn();
    ASSERT_EQ(dock->CatalogueSize(), added + 1);
    const SOperator &op = dock->CatalogueEntry(added);
    EXPECT_EQ(op.strKernel, "MP_calcPixelSharpen");
    EXPECT_EQ(op.strDisplayName, "A");
    // Lookup by hash is exact and lookup by name ignores case. It works only because the entry's
    // hash is taken from the library's spelling, not from the "mp_calcpixelSHARPEN" in the XML.
    EXPECT_EQ(dock->FindOperatorListItemIdx(Hash("MP_calcPixelSharpen")), added);
    EXPECT_EQ(dock->FindOperatorIdxByKernel("MP_CALCPIXELSHARPEN"), added);
    EXPECT_TRUE(dock->IsKernelInWidgetList("mp_calcpixelvignette"));
    EXPECT_FALSE(dock->IsKernelInWidgetList("MP_calcPixelRotate"));
    // A hash that no entry has finds nothing rather than entry 0.
    EXPECT_EQ(dock->FindOperatorListItemIdx(Hash("mp_calcpixelvignette")), -1);
    EXPECT_EQ(dock->FindOperatorListItem(Hash("mp_calcpixelvignette")), nullptr);
    EXPECT_EQ(dock->FindOperatorIdxByKernel("MP_calcPixelRotate"), -1);
    // Index -1 is what a failed lookup returns, and added + 1 is the first index past the end.
    // Both give an empty operator, so a caller can pass on a failed lookup and test the kernel
    // name afterwards.
    EXPECT_TRUE(dock->CreateDefaultOperator(-1).strKernel.isEmpty());
    EXPECT_TRUE(dock->CreateDefaultOperator(added + 1).strKernel.isEmpty());
}

TEST(PPCatalogue, NestingAndRowOrderOfMixedKinds)
{
    auto dock = MakeDock();
    // The operator sits inside another element; its parameter elements are
    // mixed and one is nested deeper; an operator nested inside it lends
    // its controls to the outer one and is read as well.
    const QString inner = Op("visible=\"1\" kernel=\"MP_calcPixelDirBlur\" name=\"Inner\" type=\"smooth\"",
                             "<slider visible=\"1\" name=\"innen\" min=\"0\" max=\"10\" default=\"0.5\"/>");
    // The controls are written in another order than the rows they end up in, so that the check of
    // the kinds below can tell sorting by kind from plain document order.
    const QString outer =
        Op("visible=\"1\" kernel=\"MP_calcPixelSharpen\" name=\"Outer\" type=\"enhance\"",
           "<color visible=\"1\" name=\"c\" r=\"0.2\" g=\"0.4\" b=\"0.6\"/>"
           "<geometry visible=\"1\"/>"
           "<slider visible=\"1\" name=\"s1\" min=\"0\" max=\"100\" default=\"0.25\"/>"
           "<group><spline visible=\"1\" name=\"k\" category=\"1\" default=\"3\" color=\"x\"/></group>"
           "<combo visible=\"1\"/>"
           "<line visible=\"0\" name=\"l\" x1=\"0.1\" y1=\"0.2\" x2=\"0.3\" y2=\"0.4\"/>"
           "<position visible=\"1\" name=\"p\" type=\"2\" x=\"nan\" y=\"7\"/>" +
               inner);
    dock->AddToStackedWidgetFromDoc(Doc("<section>" + outer + "</section>"));
    const int outerAt = BuiltIn();
    // The outer operator comes first and the nested one directly after it, as they appear in the
    // document.
    ASSERT_EQ(dock->CatalogueSize(), outerAt + 2);
    const SParameterSet &set = dock->ParameterSet(outerAt);
    EXPECT_EQ(set.apSliders.size(), 2); // its own and the inner operator's
    EXPECT_EQ(set.apSplinePickers.size(), 1);
    EXPECT_EQ(set.apSplinePickers[0]->SplinePreset(), 3u);
    // The colour attribute "x" is not a number and reads as mode 0.
    EXPECT_EQ(set.apSplinePickers[0]->DisplayColorMode(), 0u);
    EXPECT_TRUE(set.apLinePickers[0]->isHidden());
    EXPECT_FALSE(set.apLinePickers[0]->isEnabled());
    EXPECT_EQ(dock->ParameterSet(outerAt + 1).apSliders.size(), 1);

    const SOperator op = dock->CreateDefaultOperator(outerAt);
    // Rows are ordered by kind: sliders, position, line, curve, colour, blend row, geometry. Two
    // sliders and one of each other kind make eight. The line is invisible but keeps its row, as
    // the hidden sliders of the built-in catalogue do.
    const int kinds[] = {eSLIDER, eSLIDER, ePOS, eLINE, eSPLINE, eCOLOR, eCOMBO, eGEO};
    ASSERT_EQ(op.vaParameters.size(), 8);
    for (int r = 0; r < 8; ++r)
        EXPECT_EQ(op.vaParameters[r].eType, kinds[r]) << r;
    // The default is already a relative value: 0.25 stays 0.25 although the slider runs from 0 to
    // 100.
    EXPECT_FLOAT_EQ(op.vaParameters[0].pfValues[0], 0.25f);
    // Outside values are kept to the relative range.
    EXPECT_FLOAT_EQ(op.vaParameters[2].pfValues[0], 0.0f);
    EXPECT_FLOAT_EQ(op.vaParameters[2].pfValues[1], 1.0f);
    // A line keeps its points as x1, y1, x2, y2, so index 2 is the 0.3. In the colour row below,
    // the blue part 0.6 sits at index 4.
    EXPECT_FLOAT_EQ(op.vaParameters[3].pfValues[2], 0.3f);
    EXPECT_FLOAT_EQ(op.vaParameters[5].pfValues[4], 0.6f);
}

TEST(PPCatalogue, TypeKeywords)
{
    auto dock = MakeDock();
    // An unknown keyword (also one in other letter case) gives the operator
    // "no type", whatever came before it, and it is listed under its keyword.
    dock->AddToStackedWidgetFromDoc(Doc(Op("visible=\"1\" kernel=\"MP_calcPixelRotate\" name=\"R\" type=\"Mask\"") +
                                        Op("visible=\"1\" kernel=\"MP_calcPixelTwirl\" name=\"T\" type=\"geometry\"") +
                                        Op("visible=\"1\" kernel=\"MP_calcPixelOffset\" name=\"O\" type=\"wobble\"")));
    const int r = BuiltIn();
    ASSERT_EQ(dock->CatalogueSize(), r + 3);
    EXPECT_EQ(dock->CatalogueEntry(r).eType, TavPostProcessingDockWidget::eTYPE_NONE);
    EXPECT_EQ(dock->CatalogueEntry(r + 1).eType, TavPostProcessingDockWidget::eTYPE_GEOMETRY);
    EXPECT_EQ(dock->CatalogueEntry(r + 2).eType, TavPostProcessingDockWidget::eTYPE_NONE);
    // The eight keywords take the type numbers 0 to 7, and colour 8 belongs to "no type". The
    // colour table needs this ninth entry because it is indexed by type number.
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_apOperatorListItems(dock)[r + 2]->background().color(),
              TavPostProcessingDockTestAccess::s_PPOperatorColors()[8]);
    // The first seven names come from the built-in catalogue. The new ones are appended as
    // written, so "Mask" stands next to the existing "mask" as a name of its own.
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_lstTypeNames(dock).mid(7),
              QStringList({"Mask", "geometry", "wobble"}));
    const char *const keywords[] = {"tonemapping", "enhance", "geometry", "exposure",
                                    "color",       "smooth",  "artwork",  "mask"};
    // The position in the array is the expected type number, so the keywords must stay in this
    // order.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(TavPostProcessingDockWidget::TypeOfKeyword(keywords[i]), i);
    EXPECT_EQ(TavPostProcessingDockWidget::TypeOfKeyword(""), TavPostProcessingDockWidget::eTYPE_NONE);
}

// Texture numbers of an add-on are requested only within the library's slots.
TEST(PPCatalogue, TextureRangesStayInTheSlots)
{
    // The flags live in the library and outlast a dock, so earlier tests may have left some set.
    // They are cleared before the dock is made, which means the check below covers requests of the
    // built-in catalogue too.
    for (int n = 0; n < 1024; ++n)
        MP_UI_SetTextureNeeded(n, 0);
    auto dock = MakeDock();
    // The three ranges are cut to the slots 0 to 1023: 1020 to 2000000000 leaves 1020 to 1023,
    // -2000000000 to 1 leaves 0 and 1, and the reversed range 900 to 800 leaves none. Without the
    // cut, the huge limits would mean billions of steps over numbers that have no slot.
    dock->AddToStackedWidgetFromDoc(
        Doc(Op("visible=\"1\" kernel=\"MP_calcPixelStructureDust\" name=\"D\" type=\"exposure\"",
               "<slider visible=\"1\" hastexture=\"1\" name=\"t\" min=\"1020\" max=\"2000000000\" default=\"0\"/>") +
            Op("visible=\"1\" kernel=\"MP_calcPixelStructureCloth\" name=\"C\" type=\"exposure\"",
               "<slider visible=\"1\" hastexture=\"1\" name=\"t\" min=\"-2000000000\" max=\"1\" default=\"2\"/>") +
            Op("visible=\"1\" kernel=\"MP_calcPixelStructureStone\" name=\"S\" type=\"exposure\"",
               "<slider visible=\"1\" hastexture=\"1\" name=\"t\" min=\"900\" max=\"800\" default=\"0\"/>")));
    const int d = BuiltIn();
    ASSERT_EQ(dock->CatalogueSize(), d + 3);
    for (int n = 0; n < 1024; ++n) {
        const bool expected = n <= 1 || n >= 1020;
        EXPECT_EQ(MP_UI_GetTextureNeeded(n) != 0, expected) << n;
    }
    const SParameterSet &set = dock->ParameterSet(d);
    ASSERT_EQ(set.apTextureButtons.size(), 1);
    EXPECT_FALSE(set.apTextureButtons[0]->isHidden());
    EXPECT_TRUE(set.apSliders[0]->isHidden()); // the button stands in for it
    // The default of 2 lies above the relative range and is cut to 1.
    EXPECT_FLOAT_EQ(dock->ParameterSet(d + 1).apSliders[0]->GetValueF(), 1.0f);
}

TEST(PPCatalogue, AddonCataloguesComeAfterTheBuiltInOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath("Addons/xml"));
    // The file is closed when f goes out of scope, so its content is complete on disk before the
    // dock reads it. A failed ASSERT leaves only this lambda, not the test.
    auto write = [&](const QString &name, const QString &text) {
        QFile f(dir.path() + "/Addons/xml/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    };
    write("a.xml", "<operators>" + Op("visible=\"1\" kernel=\"MP_calcPixelRotate\" name=\"A\" type=\"geometry\"") +
                       "</operators>");
    // MP_calcPixelrotate repeats the kernel of a.xml in other letter case, so "B" is dropped while
    // "T" from the same file is still taken. Duplicates are refused across files, one operator at
    // a time.
    write("b.xml", "<operators>" + Op("visible=\"1\" kernel=\"MP_calcPixelrotate\" name=\"B\" type=\"geometry\"") +
                       Op("visible=\"1\" kernel=\"MP_calcPixelTwirl\" name=\"T\" type=\"geometry\"") + "</operators>");
    write("broken.xml", "<operators><operator");
    TavPostProcessingDockWidget::SAddonCatalogues addons;
    addons.folder = dir.path() + "/";
    // Slots are read in ascending order, so a.xml wins over b.xml. The unparsable file in slot 1
    // and the absent one in slot 2 must not keep slot 3 from being read.
    addons.xmlName = [](int slot) {
        switch (slot) {
        case 0: return QString("a.xml");
        case 1: return QString("broken.xml");
        case 2: return QString("missing.xml");
        case 3: return QString("b.xml");
        case 4: return QString("b.xml"); // not valid
        default: return QString();
        }
    };
    addons.isValid = [](int slot) { return slot != 4; };
    // The setting is static and is read while a dock is being built. It has to be set before
    // MakeDock and is cleared straight after, or the docks of later tests would load these files
    // as well.
    TavPostProcessingDockWidget::SetAddonCatalogues(addons);
    auto dock = MakeDock();
    TavPostProcessingDockWidget::SetAddonCatalogues({});
    const int a = BuiltIn();
    ASSERT_EQ(dock->CatalogueSize(), a + 2);
    EXPECT_EQ(dock->CatalogueEntry(a).strDisplayName, "A");
    EXPECT_EQ(dock->CatalogueEntry(a + 1).strDisplayName, "T");
    // The geometry type, first seen in an add-on, gets its group after the others.
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pFilterList(dock)->count(), Facts().filters + 2);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pFilterList(dock)->item(Facts().filters + 1)->text(), "T");
}

TEST(PPCatalogue, BlendModeCombo)
{
    GUI::CComboBox box(nullptr);
    // The entry added beforehand shows that filling appends to the box and does not clear it,
    // which shifts every blend mode row by one. A null box is accepted and has no effect.
    box.addItem("vorher");
    GUI::FillBlendModeComboBox(&box);
    GUI::FillBlendModeComboBox(nullptr);
    ASSERT_EQ(box.count(), 1 + 43 + 10);
    EXPECT_EQ(box.itemText(0), "vorher");
    // The mode number of each row in display order, with -1 for a separator. The rows are grouped
    // and do not follow the mode numbers, so code must read the mode from the item data and not
    // from the row.
    const int expected[] = {0,  1,  2,  4,  -1, 3,  5,  6,  26, 27, 30, -1, 7,  8,  10, 31, -1, 9,
                            12, 13, 18, 19, 20, -1, 14, 15, 16, 17, -1, 22, 23, 28, 29, 21, -1, 11,
                            24, 25, -1, 32, 33, 34, -1, 35, 36, -1, 37, 38, 39, -1, 40, 41, 42};
    ASSERT_EQ(sizeof(expected) / sizeof(expected[0]), 53u);
    QSet<int> modes;
    for (int i = 0; i < 53; ++i) {
        const int row = i + 1;
        if (expected[i] < 0) {
            EXPECT_TRUE(box.itemText(row).isEmpty()) << row;
            // An invalid QVariant turns into 0 with toInt(), so a separator would read as mode 0.
            // Callers have to test for validity first.
            EXPECT_FALSE(box.itemData(row).isValid()) << row;
        } else {
            EXPECT_EQ(box.itemData(row).toInt(), expected[i]) << row;
            EXPECT_TRUE(box.itemText(row).startsWith("Blendmode ")) << row;
            EXPECT_TRUE(box.itemIcon(row).isNull());
            modes.insert(expected[i]);
        }
    }
    // 43 different values over 43 mode rows prove that no mode is listed twice.
    EXPECT_EQ(modes.size(), 43);
    EXPECT_EQ(box.itemText(1), "Blendmode Normal");
    EXPECT_EQ(box.itemText(53), "Blendmode kein Blaukanal");
}

TEST(PPCatalogue, LayerIconTable)
{
    struct SCase {
        unsigned index;
        const char *name;
        const char *status;
    };
    // Adding 128 to an index gives the "+selective" form of the same layer with the same status,
    // for example 130 for layer 2. Indexes without an icon, such as 5 and 256, have an empty name
    // but still get a status text.
    const SCase cases[] = {
        {0xffff, "Layer_xx_impossible", "nicht verfügbar"},
        {0, "Layer_00_normal", "normal"},
        {1, "Layer_01_lighten", "aktiv"},
        {2, "Layer_02_lighten", "aktiv"},
        {3, "Layer_03_lighten", "aktiv"},
        {4, "Layer_04_lighten", "aktiv"},
        {128, "Layer_00_normal+selective", "normal"},
        {129, "Layer_01_lighten+selective", "aktiv"},
        {130, "Layer_02_lighten+selective", "aktiv"},
        {131, "Layer_03_lighten+selective", "aktiv"},
        {132, "Layer_04_lighten+selective", "aktiv"},
        {5, "", "aktiv"},
        {256, "", "normal"},
    };
    auto dock = MakeDock();
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(TavLayerIcons::Name(c.index), QString(c.name));
        QListWidgetItem item;
        item.setData(Qt::UserRole, Hash("MP_calcPixelVignette"));
        dock->setOperatorLayerIcon(&item, static_cast<int>(c.index));
        // An empty name must leave the item without a decoration.
        EXPECT_EQ(item.data(Qt::DecorationRole).isValid(), *c.name != 0);
        EXPECT_TRUE(item.toolTip().contains(QString("Layer Effekt: ") + c.status)) << item.toolTip().toStdString();
    }
    dock->setOperatorLayerIcon(nullptr, 0);

    // The icons of the stack rows follow the blend mode of the stack entries.
    CPostProcessing stack;
    // 0 to 40 are blend modes put into the blend row. -1 stands for an operator without any
    // parameters, which has no mode to read and must end up as "nicht verfügbar".
    const int modes[] = {0, 37, 38, 39, 40, -1};
    for (int mode : modes) {
        SOperator op = dock->CreateDefaultOperator(dock->FindOperatorIdxByKernel("MP_calcPixelVignette"));
        if (mode < 0) {
            op.vaParameters.clear();
        } else {
            op.vaParameters[op.FindParameter(eCOMBO)].pfValues[0] = static_cast<float>(mode);
        }
        // Stack entries and list rows are matched by position, so both are filled in the same pass
        // and order.
        stack.m_veOperators.append(op);
        auto *item = new QListWidgetItem(TavPostProcessingDockTestAccess::m_apOperatorListItems(dock)[0]->text());
        item->setData(Qt::UserRole, op.uiKernelHash);
        TavPostProcessingDockTestAccess::m_pOperatorList(dock)->addItem(item);
    }
    TavPostProcessingDockTestAccess::m_pCurrentPostProcessing(dock) = &stack;
    dock->updateAllLayerIcons();
    const char *const status[] = {"normal", "aktiv", "aktiv", "aktiv", "aktiv", "nicht verfügbar"};
    for (int r = 0; r < 6; ++r)
        EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pOperatorList(dock)->item(r)->toolTip().contains(status[r]))
            << r;
    // Entry 1 has mode 37, which maps to icon 2 and therefore to the status "aktiv".
    EXPECT_EQ(stack.GetLayerIconIndex(1), 2u);
    // The dock only borrows the stack. As stack was declared after dock it is destroyed first, so
    // the pointer is taken back before the dock can be left with a dead one.
    TavPostProcessingDockTestAccess::m_pCurrentPostProcessing(dock) = nullptr;
}

// Every display text of the compiled-in catalogue is known to the translator,
// and the list the build writes for lupdate holds nothing else.
TEST(PPCatalogue, CatalogueTextsAreMarkedForTranslation)
{
    QFile file(":/operators/PPOperators.xml");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray xml = file.readAll();
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(xml));
    const QStringList known = TavOperatorTexts::Sources();
    QStringList missing, texts;
    const QDomNodeList ops = doc.elementsByTagName("operator");
    int accepted = 0;
    for (int i = 0; i < ops.count(); ++i) {
        const QDomElement op = ops.at(i).toElement();
        // The acceptance rule for versions again: a missing attribute converts to 0 and passes.
        if (op.attribute("version").toInt() >= 2)
            continue;
        ++accepted;
        texts << op.attribute("name");
        for (const char *tag : {"slider", "position", "line", "spline", "color"}) {
            const QDomNodeList controls = op.elementsByTagName(tag);
            for (int c = 0; c < controls.count(); ++c)
                texts << controls.at(c).toElement().attribute("name");
        }
    }
    // Collects the unknown texts by name, so that a failure lists them; the comparison at the end
    // then covers the other direction.
    for (const QString &t : texts)
        if (!known.contains(t))
            missing << t;
    // The dock accepts every operator below version 2, and the parser saw
    // every operator the file holds.
    EXPECT_EQ(accepted, MakeDock()->CatalogueSize());
    // The blank after "<operator" keeps the root element "<operators>" out of the count. The check
    // further down that more elements exist than are accepted makes sure the version rule is
    // really exercised.
    EXPECT_EQ(ops.count(), xml.count("<operator "));
    EXPECT_EQ(ops.count(), Facts().elements);
    EXPECT_GT(ops.count(), accepted);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
    // The comparison is exact, so Sources() must come sorted and without duplicates. Names such as
    // those of common sliders occur in several operators.
    texts.removeDuplicates();
    texts.sort();
    EXPECT_EQ(known, texts);
}

// With a catalogue of another language loaded, the dock shows every operator
// of the compiled-in catalogue and its controls under the catalogue's
// translation of its name.
TEST(PPCatalogue, OperatorCaptionsFollowTheLocale)
{
    const QString lrelease = FindQtTool("lrelease");
    if (lrelease.isEmpty())
        GTEST_SKIP() << "lrelease is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char *locale : {"en_GB", "fr_FR"}) {
        SCOPED_TRACE(locale);
        QString error;
        const QString qm = CompileCatalogue(lrelease, QStringLiteral(MP_SOURCE_DIR), locale, dir.path(), &error);
        ASSERT_FALSE(qm.isEmpty()) << error.toStdString();
        QTranslator translator;
        ASSERT_TRUE(translator.load(qm));
        // Captions are translated while the dock is built, so the translator must be installed
        // before MakeDock. The inner block destroys the dock before the translator is removed, so
        // the dock does not go through the language change back.
        QCoreApplication::installTranslator(&translator);
        {
            auto dock = MakeDock();
            ASSERT_EQ(dock->CatalogueSize(), BuiltIn());
            ASSERT_EQ(Facts().names.size(), BuiltIn());
            int changed = 0;
            for (int i = 0; i < dock->CatalogueSize(); ++i) {
                const SOperator &op = dock->CatalogueEntry(i);
                const QString german = Facts().names[i];
                // Asking the translator directly gives an empty string for an unknown text, where
                // tr() would return the German source and hide the gap.
                const QString expected = translator.translate("PPOperators.xml", german.toUtf8().constData());
                ASSERT_FALSE(expected.isEmpty()) << german.toStdString();
                EXPECT_EQ(op.strDisplayName, expected) << german.toStdString();
                auto *page = qobject_cast<QGroupBox *>(dock->OperatorPage(i));
                ASSERT_NE(page, nullptr);
                EXPECT_EQ(page->title(), expected);
                // Some names may read the same in both languages, so only more than half have to
                // differ. This catches a catalogue that merely repeats the German texts.
                changed += expected != german ? 1 : 0;
            }
            EXPECT_GT(changed, BuiltIn() / 2);
            const int vignette = dock->FindOperatorIdxByKernel("MP_calcPixelVignette");
            ASSERT_GE(vignette, 0);
            // A fixed caption for each language, independent of the translator that supplied the
            // expected texts above; it would reveal the wrong language being loaded.
            const QString caption = QLatin1String(locale) == "fr_FR" ? "Vignettage" : "Vignetting";
            EXPECT_EQ(dock->CatalogueEntry(vignette).strDisplayName, caption);
            EXPECT_EQ(TavPostProcessingDockTestAccess::m_apOperatorListItems(dock)[vignette]->text(), caption);
            // Every name of the catalogue list reads as the translation.
            QStringList untranslated;
            // Covers the names of the controls too, which the loop over the operators does not
            // look at.
            for (const QString &t : TavOperatorTexts::Sources())
                if (translator.translate("PPOperators.xml", t.toUtf8().constData()).isEmpty())
                    untranslated << t;
            EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(", ").toStdString();
        }
        QCoreApplication::removeTranslator(&translator);
    }
}
