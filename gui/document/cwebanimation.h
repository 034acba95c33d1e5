// The before-and-after wipe of the result as 14 frames and the self-playing
// web page that shows them: frame sizes, frame composition, the export folder
// name and the page text. The main window's CalcWebAnim and CalcVideoAnim
// drive it.
#ifndef CWEBANIMATION_H
#define CWEBANIMATION_H

#include <QDateTime>
#include <QSize>
#include <QString>

class CWebAnimation {
public:
    static constexpr int iFRAMES = 14;
    static constexpr int iDELAY_MS = 1000;

    // Frames of the page: upright pictures at most 1024 high, others at most
    // 1280 wide; smaller pictures keep their size.
    static QSize FrameSize(int W, int H);
    // The column where frame i splits into its two pictures (0 for the frames
    // that show one picture whole).
    static int WipeColumn(int frame, int W);
    // Frame `frame` of the wipe from the unprocessed picture O and the result
    // R (interleaved 16-bit RGB, W x H) into out: 0 all O, 1-4 R left of the
    // wipe column, 5-9 all R, 10-13 O left of the wipe column.
    static void ComposeFrame(int frame, const unsigned short *O, const unsigned short *R, int W, int H,
                             unsigned short *out);
    // "<program>_html_YYYYMMDD_HHMMSS"; the movie's default name without "_html".
    static QString ExportName(const QString &program, const QDateTime &now, bool html);
    // The page's heading text: title and author joined by " - ", or the one
    // that is given.
    static QString Heading(const QString &title, const QString &author);
    // The whole page. pageTitle is the program and version text, createdWith
    // the translated credit word, homepage the vendor's address without
    // "http://"; title and author are escaped for HTML, characters outside
    // ASCII as character references so the page needs no encoding of its own.
    static QString PageText(const QString &pageTitle, const QString &title, const QString &author,
                            const QString &createdWith, const QString &homepage, const QDateTime &now);
    static QString EscapeHtml(const QString &text);
};

#endif
