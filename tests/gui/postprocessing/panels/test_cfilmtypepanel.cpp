// The hidden film-type panel: reading the film-type catalogue into the combo
// box and the table, choosing a film type, the before/after order and what
// the processing snapshot carries.
#include "panel_fixture.h"

#include "MP_calc.h"
#include "gui_combobox.h"

#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>
#include "tavpostprocessingdock_testaccess.h"

namespace {

// The order matters: an attribute's position here is its column in the film-type table. The tests
// below use the columns by number, such as 0 gradation, 1 brightness, 2 contrast, 6 grainstrength,
// 8 pal_red and 24 whitepoint.
const char *const kAttributes[25] = {"gradation",   "brightness",    "contrast",   "denoisesharp", "saturation",
                                     "temperature", "grainstrength", "grainsize",  "pal_red",      "pal_ora",
                                     "pal_yel",     "pal_grn",       "pal_cya",    "pal_blu",      "pal_pur",
                                     "pal_mag",     "infrared",      "colorize_i", "colorize_r",   "colorize_g",
                                     "colorize_b",  "aura",          "vignette",   "blackpoint",   "whitepoint"};

// An operator element whose column c holds base + c / 100.
QByteArray Film(const QByteArray &name, float base, const QByteArray &extra = "visible=\"1\"")
{
    // The extra text replaces the default visible attribute instead of adding to it, so a caller
    // that passes its own text must repeat visible="1" to get an accepted entry.
    QByteArray e = "<operator " + extra + " name=\"" + name + "\"";
    for (int c = 0; c < 25; ++c)
        e += QByteArray(" ") + kAttributes[c] + "=\"" + QByteArray::number(base + c / 100.0, 'f', 3) + "\"";
    return e + "/>\n";
}

// Adds a catalogue file of the test's own to the panel fixture. The dock has already read the
// installed catalogue when it was built; Read() replaces that content with the given text.
struct FilmFixture : PanelFixture {
    QTemporaryDir dir;
    QString Write(const QByteArray &text)
    {
        // Each call writes the same file name, and WriteOnly empties an existing file first. The
        // QFile closes when the function returns, so the text is on disk before the caller reads
        // the path.
        const QString path = dir.filePath("filmtypes.xml");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text);
        return path;
    }
    QStringList Read(const QByteArray &text)
    {
        return TavPostProcessingDockTestAccess::ReadFilmTypeCatalogue(dock, Write(text));
    }
    // Lists the number stored with each combo box item. An item without data also reads 0 here,
    // because toInt() on an invalid QVariant gives 0, so a separator has to be told from film type
    // 0 by isValid().
    QList<int> ItemData() const
    {
        QList<int> data;
        for (int i = 0; i < TavPostProcessingDockTestAccess::m_pFilmTypComboBox(dock)->count(); ++i)
            data << TavPostProcessingDockTestAccess::m_pFilmTypComboBox(dock)->itemData(i).toInt();
        return data;
    }
    // A neutral entry 0 and two film types with grain strengths 0.5 and 0.75.
    void ReadThree()
    {
        // Grain strength is column 6, so the bases 0.44 and 0.69 give 0.44 + 0.06 = 0.5 and 0.69 +
        // 0.06 = 0.75. Entry 0 has 0.06 there.
        Read("<films>\n" + Film("Kein", 0.0f) + Film("Eins", 0.44f) + Film("Zwei", 0.69f) + "</films>");
        // Every test that uses this starts from entry 0. Tests that count updates clear the count
        // afterwards, so a signal from this call does not disturb them.
        TavPostProcessingDockTestAccess::m_pFilmTypComboBox(dock)->setCurrentIndex(0);
    }
};

TEST(FilmTypePanel, BuiltHiddenFromTheInstalledCatalogueWithANeutralFirstEntry)
{
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    ASSERT_NE(TavPostProcessingDockTestAccess::m_pFilmTypGroupBox(d), nullptr);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pFilmTypGroupBox(d)->title(), "Filmtyp");
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pFilmTypGroupBox(d)->isHidden());
    // Switching the dock's mode must not bring the panel into view either.
    d.modeButtonClicked();
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pFilmTypGroupBox(d)->isHidden());
    ASSERT_GT(TavPostProcessingDockTestAccess::m_pFilmTypComboBox(d)->count(), 1);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pFilmTypComboBox(d)->currentIndex(), 0);
    EXPECT_EQ(TavPostProcessingDockTestAccess::CurrentFilmTyp(d), 0);
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pFilmTypResetButton(d)->isEnabled());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pFilmTypBrowserButton(d)->isHidden());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pFilmTypPostButton(d)->isHidden());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pFilmTypIntensitySlider(d)->isHidden());
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_pFilmTypIntensitySlider(d)->GetValueF(), 1.0f);
    // This is the centre before the user chooses anything; choosing a film type moves it to that
    // film's grain strength.
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_pFilmTypGrainingSlider(d)->GetCenterValueF(), 0.2f);
    for (QPushButton *b : {TavPostProcessingDockTestAccess::m_pFilmTypResetButton(d),
                           TavPostProcessingDockTestAccess::m_pFilmTypPreButton(d),
                           TavPostProcessingDockTestAccess::m_pFilmTypPostButton(d)})
        EXPECT_FALSE(b->icon().isNull());
    // The installed entry 0 is neutral: brightness, contrast and the palette at
    // their middle, white point 1.
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_fFilmTypValues(d)[0][1], 0.5f);
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_fFilmTypValues(d)[0][2], 0.5f);
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_fFilmTypValues(d)[0][8], 0.5f);
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_fFilmTypValues(d)[0][24], 1.0f);
    // The fixture attaches its spy after the dock is built, so this counts what happened since
    // then, the mode switch above included, and not the filling of the combo box during
    // construction.
    EXPECT_EQ(f.Updates(), 0);
}

// Every film type of the installed catalogue gives all 25 values, since an
// absent value reads 0, which is not neutral for most columns.
TEST(FilmTypeCatalogue, TheInstalledCatalogueGivesEveryValue)
{
    QFile file(TavPostProcessingDockTestAccess::FilmTypeCatalogueFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
    QXmlStreamReader xml(&file);
    int films = 0;
    while (!xml.atEnd()) {
        // Takes operator elements at any depth, as the panel's reader does with the nested entry
        // in the next test.
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("operator"))
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        // Separators are only lines in the list and carry no values. The comparison is
        // case-sensitive, so a name with a small "separator" counts as a film.
        if (a.value("name").contains(QLatin1String("Separator")))
            continue;
        ++films;
        for (const char *attribute : kAttributes) {
            // The flag is needed because toFloat() returns 0 for an absent attribute just as for a
            // written 0; only ok tells the two apart.
            bool ok = false;
            (void)a.value(QLatin1String(attribute)).toFloat(&ok);
            EXPECT_TRUE(ok) << a.value("name").toString().toStdString() << ": " << attribute;
        }
    }
    // atEnd() is also true after a parse error, so without this check a broken file would end the
    // loop early and pass with the films read so far.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(films, 1);
}

TEST(FilmTypeCatalogue, EntriesAreFilteredAndSeparatorsTakeNoRow)
{
    FilmFixture f;
    // An entry is taken only if visible is exactly "1", so "0", "true" and a missing attribute all
    // drop it. Version 100 is still accepted and 101 is not; an empty or unreadable version does
    // not exclude an entry. Nesting in other elements makes no difference.
    const QStringList names =
        f.Read("<root>\n" + Film("Neutral", 0.0f) + Film("Unsichtbar", 0.1f, "visible=\"0\"") +
               Film("Wahr", 0.1f, "visible=\"true\"") + Film("Ohne", 0.1f, "") +
               Film("Zu neu", 0.1f, "visible=\"1\" version=\"101\"") +
               Film("Version 100", 0.2f, "visible=\"1\" version=\"100\"") +
               "<operator visible=\"1\" name=\"Farbe Separator Linie\"/>\n" +
               Film("kleiner separator", 0.3f, "visible=\"1\" version=\"\"") + "<group><inner>" +
               Film("Tief", 0.4f, "visible=\"1\" version=\"x\"") + "</inner></group>\n" +
               "<operator visible=\"1\" name=\"Luecken\" brightness=\"abc\" contrast=\"nan\" whitepoint=\"0.9\"/>\n" +
               "</root>");
    EXPECT_EQ(names,
              QStringList({"Neutral", "Version 100", "Farbe Separator Linie", "kleiner separator", "Tief", "Luecken"}));
    // From here on, combo box index and table row differ: the separator uses an index but no row,
    // so "kleiner separator" is index 3 and row 2.
    GUI::CComboBox *combo = TavPostProcessingDockTestAccess::m_pFilmTypComboBox(f.dock);
    ASSERT_EQ(combo->count(), 6);
    EXPECT_EQ(combo->itemText(3), "kleiner separator");
    // The separator at index 2 has no number; the entry after it is row 2.
    EXPECT_EQ(f.ItemData(), QList<int>({0, 1, 0, 2, 3, 4}));
    EXPECT_FALSE(combo->itemData(2).isValid());
    // Row 1 is "Version 100" with base 0.2, hence 0.2 in column 0 and 0.2 + 0.24 = 0.44 in column
    // 24. Row 3 is "Tief" with base 0.4, hence 0.46 in column 6.
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_fFilmTypValues(f.dock)[1][0], 0.2f);
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_fFilmTypValues(f.dock)[1][24], 0.44f);
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_fFilmTypValues(f.dock)[3][6], 0.46f);
    // Absent, unreadable and non-finite values read 0.
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_fFilmTypValues(f.dock)[4][0], 0.0f);
    // Brightness was "abc" and contrast "nan"; the white point beside them is still read, so one
    // bad value does not spoil its row.
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_fFilmTypValues(f.dock)[4][1], 0.0f);
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_fFilmTypValues(f.dock)[4][2], 0.0f);
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_fFilmTypValues(f.dock)[4][24], 0.9f);
    // Rows the catalogue did not fill read zero.
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_fFilmTypValues(f.dock)[5][24], 0.0f);
    // Reading a catalogue refills the combo box without asking for a recalculation.
    EXPECT_EQ(f.Updates(), 0);
}

TEST(FilmTypeCatalogue, AtMost512RowsAndTheLogNamesOnlyTheAcceptedEntries)
{
    FilmFixture f;
    QByteArray text = "<films>";
    // The white point holds the film's own number, so column 24 shows which film ended up in a
    // row.
    for (int i = 0; i < 600; ++i)
        text += "<operator visible=\"1\" name=\"F" + QByteArray::number(i) + "\" whitepoint=\"" +
                QByteArray::number(i) + "\"/>";
    // A separator needs no row, but once 512 rows are filled even this one is not added, as the
    // count of names shows.
    text += "<operator visible=\"1\" name=\"Separator\"/></films>";
    testing::internal::CaptureStdout();
    const QStringList names = f.Read(text);
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(names.size(), 512);
    EXPECT_EQ(names.last(), "F511");
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pFilmTypComboBox(f.dock)->count(), 512);
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_fFilmTypValues(f.dock)[511][24], 511.0f);
    // rfind() with position 0 can match only at the start, so this tests that the log begins with
    // the text.
    EXPECT_EQ(out.rfind("filmtypes: F0, F1, ", 0), 0u);
    // A comma and a space follow each name, the last one included, before the line ends.
    EXPECT_NE(out.find("F511, \n"), std::string::npos);
    EXPECT_EQ(out.find("F512"), std::string::npos);
}

TEST(FilmTypeCatalogue, MalformedOrMissingCatalogues)
{
    FilmFixture f;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr(); // the error is told there
    // The last element is never closed, so the parser fails there. The two films before it must
    // stay, and the log on standard output must still name them.
    const QStringList names =
        f.Read("<films>\n" + Film("Vorher", 0.0f) + Film("Auch", 0.1f) + "<operator visible=\"1\" name=\"kaputt\"\n");
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(names, QStringList({"Vorher", "Auch"}));
    EXPECT_EQ(err.rfind("ERROR in filmtypes.xml: ", 0), 0u) << err;
    EXPECT_NE(err.find(" at line "), std::string::npos);
    EXPECT_NE(out.find("filmtypes: Vorher, Auch, \n"), std::string::npos);

    // Puts a mark into the table, so that the 0 read back below proves that a missing file clears
    // the old values and does not just leave the table alone.
    TavPostProcessingDockTestAccess::m_fFilmTypValues(f.dock)[0][0] = 7.0f;
    EXPECT_TRUE(TavPostProcessingDockTestAccess::ReadFilmTypeCatalogue(f.dock, f.dir.filePath("fehlt.xml")).isEmpty());
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pFilmTypComboBox(f.dock)->count(), 0);
    // With no items there is no current entry, yet the panel and the snapshot must both report
    // film type 0 and not a negative number, since the film type is a row of the table.
    EXPECT_EQ(TavPostProcessingDockTestAccess::CurrentFilmTyp(f.dock), 0);
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_fFilmTypValues(f.dock)[0][0], 0.0f);
    EXPECT_EQ(f.dock->Snapshot().iFilmTyp, 0);
}

TEST(FilmTypePanel, ChoosingAFilmTypeHandsItOnAndSetsTheSliders)
{
    FilmFixture f;
    f.ReadThree();
    TavPostProcessingDockWidget &d = *f.dock;
    // Moves the intensity off its default first; otherwise the check for 1.0 below would not show
    // that choosing a film type sets it back.
    TavPostProcessingDockTestAccess::m_pFilmTypIntensitySlider(d)->SetValueF(0.3f);
    f.ClearUpdates();
    TavPostProcessingDockTestAccess::m_pFilmTypComboBox(d)->setCurrentIndex(2);
    EXPECT_EQ(f.stack.GetFilmTyp(), 2);
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pFilmTypResetButton(d)->isEnabled());
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_pFilmTypIntensitySlider(d)->GetValueF(), 1.0f);
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_pFilmTypGrainingSlider(d)->GetCenterValueF(), 0.75f);
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_pFilmTypGrainingSlider(d)->GetValueF(), 0.75f);
    // The choice also sets the intensity and the grain slider, but those changes must not add
    // recalculations of their own.
    EXPECT_EQ(f.Updates(), 1);

    // The reset button goes back to entry 0, which is still recalculated.
    TavPostProcessingDockTestAccess::m_pFilmTypResetButton(d)->click();
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pFilmTypComboBox(d)->currentIndex(), 0);
    EXPECT_EQ(f.stack.GetFilmTyp(), 0);
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pFilmTypResetButton(d)->isEnabled());
    // Entry 0 is handled like any other film: the grain centre follows its table value, here 0.06.
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_pFilmTypGrainingSlider(d)->GetCenterValueF(),
                    TavPostProcessingDockTestAccess::m_fFilmTypValues(d)[0][6]);
    // The count runs on from the choice above, so the reset has added exactly one.
    EXPECT_EQ(f.Updates(), 2);

    // The sliders recalculate.
    PanelFixture::Move(TavPostProcessingDockTestAccess::m_pFilmTypGrainingSlider(d), 40);
    // One update for each of the two moves takes the total from 2 to 4.
    PanelFixture::Move(TavPostProcessingDockTestAccess::m_pFilmTypIntensitySlider(d), 60);
    EXPECT_EQ(f.Updates(), 4);
}

TEST(FilmTypePanel, BeforeAndAfterButtonsSetTheOrder)
{
    FilmFixture f;
    f.ReadThree();
    TavPostProcessingDockWidget &d = *f.dock;
    // Sets the order to "after" in the kernel settings and on both buttons, so that the click on
    // the other button is a real change. Setting the buttons by code may have side effects, hence
    // the clearing that follows.
    MP_UI_SetFilmTypeAfterPPMode(1);
    TavPostProcessingDockTestAccess::m_pFilmTypPreButton(d)->setChecked(false);
    TavPostProcessingDockTestAccess::m_pFilmTypPostButton(d)->setChecked(true);
    f.ClearUpdates();
    // No film type chosen: the order changes without a recalculation.
    TavPostProcessingDockTestAccess::m_pFilmTypPreButton(d)->click();
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pFilmTypPreButton(d)->isChecked());
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pFilmTypPostButton(d)->isChecked());
    EXPECT_EQ(MP_UI_GetFilmTypeAfterPPMode(), 0);
    EXPECT_EQ(f.Updates(), 0);

    // With a film type chosen the order affects the picture, so from here on a switch must ask for
    // a recalculation.
    TavPostProcessingDockTestAccess::m_pFilmTypComboBox(d)->setCurrentIndex(1);
    f.ClearUpdates();
    TavPostProcessingDockTestAccess::m_pFilmTypPostButton(d)->click();
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pFilmTypPreButton(d)->isChecked());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pFilmTypPostButton(d)->isChecked());
    EXPECT_EQ(MP_UI_GetFilmTypeAfterPPMode(), 1);
    EXPECT_EQ(f.Updates(), 1);
    // Unchecking the checked button checks the other one.
    TavPostProcessingDockTestAccess::m_pFilmTypPostButton(d)->click();
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pFilmTypPreButton(d)->isChecked());
    EXPECT_EQ(MP_UI_GetFilmTypeAfterPPMode(), 0);
    // The mode is set through free functions and does not belong to the dock, so it outlives the
    // fixture and is put back to 1 for the tests that follow.
    MP_UI_SetFilmTypeAfterPPMode(1);
}

TEST(FilmTypePanel, TheSnapshotCarriesTheChoiceTheSlidersAndTheTable)
{
    FilmFixture f;
    f.ReadThree();
    TavPostProcessingDockWidget &d = *f.dock;
    TavPostProcessingDockTestAccess::m_pFilmTypComboBox(d)->setCurrentIndex(1);
    TavPostProcessingDockTestAccess::m_pFilmTypIntensitySlider(d)->SetValueF(0.5f);
    const SPostProcessingDockState s = d.Snapshot();
    EXPECT_EQ(s.iFilmTyp, 1);
    // Compared with the slider's own value and not with 0.5, so a slider that rounds to its steps
    // would still match.
    EXPECT_FLOAT_EQ(s.fFilmIntensity, TavPostProcessingDockTestAccess::m_pFilmTypIntensitySlider(d)->GetValueF());
    EXPECT_FLOAT_EQ(s.fFilmGraining, TavPostProcessingDockTestAccess::m_pFilmTypGrainingSlider(d)->GetValueF());
    // The snapshot holds the whole table, not just the chosen row. The assertion stops the test
    // before the rows are indexed if the size is wrong.
    ASSERT_EQ(s.veFilmTypes.size(), CFilmTypePanel::kFilmTypeRows);
    for (int c = 0; c < 25; ++c)
        EXPECT_FLOAT_EQ(s.veFilmTypes[1][c], TavPostProcessingDockTestAccess::m_fFilmTypValues(d)[1][c]);
    // Row 2 was not chosen but is carried as well: 0.69 + 0.24 = 0.93.
    EXPECT_FLOAT_EQ(s.veFilmTypes[2][24], 0.93f);
}

TEST(FilmTypePanel, AStackThatBecomesCurrentTakesTheChosenFilmType)
{
    FilmFixture f;
    f.ReadThree();
    TavPostProcessingDockTestAccess::m_pFilmTypComboBox(f.dock)->setCurrentIndex(2);
    // A new stack starts with film type 0. Making it current must hand the panel's choice to the
    // stack, not reset the panel to the stack's value.
    CPostProcessing other;
    EXPECT_EQ(other.GetFilmTyp(), 0);
    f.dock->SetCurrentPostProcessing(&other);
    EXPECT_EQ(other.GetFilmTyp(), 2);
    // The local stack is destroyed before the fixture, so the dock is given back the fixture's own
    // stack and is not left with a pointer to a dead object.
    f.dock->SetCurrentPostProcessing(&f.stack);
}

} // namespace
