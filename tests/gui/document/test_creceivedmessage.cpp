/*
 * Feeds whole hand-over messages to CReceivedMessage::Parse and compares kind, paths and raw flag
 * with a table of expected results, then pins the size and order of the extension list. The calls
 * are static and the tests share no state, so either can run alone.
 */
#include "document/creceivedmessage.h"

#include <gtest/gtest.h>

TEST(CReceivedMessage, SplitTable)
{
    using K = CReceivedMessage::EKind;
    // The raw flag is expected independently of the kind: "-rawdevelopment " without a path still
    // gives true, with eNOTHING and no paths.
    struct Row {
        QString message;
        K kind;
        QStringList paths;
        bool raw;
    };
    // A blank alone does not separate paths: "/home/a/b c/with blank.tif" stays one, while
    // "/a/1.tif /a/2.tif" gives two. Backslashes come back as slashes, and letter case is kept.
    const Row rows[] = {
        {"C:\\Bilder\\Urlaub\\IMG_1.JPG", K::eIMAGES, {"C:/Bilder/Urlaub/IMG_1.JPG"}, false},
        {"/home/a/b c/with blank.tif", K::eIMAGES, {"/home/a/b c/with blank.tif"}, false},
        {"/a/1.tif /a/2.tif", K::eIMAGES, {"/a/1.tif", "/a/2.tif"}, false},
        {"/a/1.jpeg /a/2.jpeg", K::eIMAGES, {"/a/1.jpeg", "/a/2.jpeg"}, false},
        {"/a/1.tif32 /a/2.tif32", K::eIMAGES, {"/a/1.tif32", "/a/2.tif32"}, false},
        {"-rawdevelopment /a/x.CR2", K::eIMAGES, {"/a/x.CR2"}, true},
        {"/p/projekt.torvaleProject", K::ePROJECT, {"/p/projekt.torvaleProject"}, false},
        {"C:\\p\\x.torvaleProject", K::ePROJECT, {"C:/p/x.torvaleProject"}, false},
        {"/t/hand over.lif", K::eHANDOVER, {"/t/hand over.lif"}, false},
        {"/t/hand.LIF", K::eNOTHING, {}, false}, // the hand-over test is case-sensitive
        {"/a/readme.txt", K::eNOTHING, {}, false},
        {"", K::eNOTHING, {}, false},
        {"-rawdevelopment ", K::eNOTHING, {}, true},
        // What the open dialog offers is handed over too (a double-click on
        // a JPEG 2000 file starts the program with it); JPEG XR, which this
        // machine's decoder cannot read, is neither.
        {"/a/b.jp2", K::eIMAGES, {"/a/b.jp2"}, false},
        {"/a/b.JXR", K::eNOTHING, {}, false},
        {"/a/b.hdp", K::eNOTHING, {}, false},
        {"/a/b.wdp", K::eNOTHING, {}, false},
        {"/a/icon.ico", K::eIMAGES, {"/a/icon.ico"}, false},
        {"/a/1.xbm /a/2.xbm", K::eIMAGES, {"/a/1.xbm", "/a/2.xbm"}, false},
        // The Phase One and Sigma RAW files the desktop entry registers.
        {"/a/shot.iiq", K::eIMAGES, {"/a/shot.iiq"}, false},
        {"/a/1.X3F /a/2.x3f", K::eIMAGES, {"/a/1.X3F", "/a/2.x3f"}, false},
    };
    for (const Row &r : rows) {
        const CReceivedMessage::SParsed p = CReceivedMessage::Parse(r.message);
        // The message is printed on failure to identify the row, as the loop goes on after a
        // mismatch.
        EXPECT_EQ(p.m_eKind, r.kind) << r.message.toStdString();
        EXPECT_EQ(p.m_Paths, r.paths) << r.message.toStdString();
        EXPECT_EQ(p.m_bRawDevelopment, r.raw) << r.message.toStdString();
    }
}

TEST(CReceivedMessage, ListHasTheFortyFiveExtensionsInOrderAndWhatTheOpenDialogOffers)
{
    const QStringList &list = CReceivedMessage::ImageExtensions();
    // Stops here on a wrong size, because at(44) below needs a valid index.
    ASSERT_EQ(list.size(), 50);
    EXPECT_EQ(list.first(), ".ppm");
    EXPECT_EQ(list.at(1), ".pfm");
    EXPECT_EQ(list.at(44), ".sgi");
    // Indices 0 to 44 hold the forty-five, so mid(45) leaves the last 50 - 45 = 5.
    EXPECT_EQ(list.mid(45), QStringList({".jp2", ".ico", ".xbm", ".iiq", ".x3f"}));
    // ".tif" is a prefix of ".tiff", so a first-match search by prefix would need the longer one
    // earlier.
    EXPECT_LT(list.indexOf(".tiff"), list.indexOf(".tif"));
}
