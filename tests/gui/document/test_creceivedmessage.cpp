#include "document/creceivedmessage.h"

#include <gtest/gtest.h>

TEST(CReceivedMessage, SplitTable)
{
    using K = CReceivedMessage::EKind;
    struct Row {
        QString message;
        K kind;
        QStringList paths;
        bool raw;
    };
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
    };
    for (const Row &r : rows) {
        const CReceivedMessage::SParsed p = CReceivedMessage::Parse(r.message);
        EXPECT_EQ(p.m_eKind, r.kind) << r.message.toStdString();
        EXPECT_EQ(p.m_Paths, r.paths) << r.message.toStdString();
        EXPECT_EQ(p.m_bRawDevelopment, r.raw) << r.message.toStdString();
    }
}

TEST(CReceivedMessage, ListHasTheFortyFiveExtensionsInOrder)
{
    const QStringList &list = CReceivedMessage::ImageExtensions();
    ASSERT_EQ(list.size(), 45);
    EXPECT_EQ(list.first(), ".ppm");
    EXPECT_EQ(list.at(1), ".pfm");
    EXPECT_EQ(list.last(), ".sgi");
    EXPECT_LT(list.indexOf(".tiff"), list.indexOf(".tif"));
}
