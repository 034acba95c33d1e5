/*
 * Works out the frames of a looping wipe between two pictures and the text of a web page that
 * plays them, without touching the disk itself. ComposeFrame asks WipeColumn where a frame splits
 * and copies rows from the two sources into the caller's buffer. PageText builds the page in one
 * string, passes the caller's texts through EscapeHtml, and refers to the frames by name, from
 * ImageSequence/0000.jpg on. The methods keep no state between calls and share only the constants
 * iFRAMES and iDELAY_MS, so they can be called in any order.
 */
#include "cwebanimation.h"

#include <QTextStream>

#include <algorithm>
#include <cstring>

QSize CWebAnimation::FrameSize(int W, int H)
{
    if (W <= 0 || H <= 0)
        return QSize(0, 0);
    // A square picture counts as not upright and is limited by its width: 2000 x 2000 gives 1280 x
    // 1280. An upright 3000 x 4000 gives 768 x 1024, a 6000 x 4000 gives 1280 x 853. The division
    // rounds down, and the 64-bit product cannot overflow.
    if (W < H) {
        if (H > 1024)
            return QSize(int(qint64(W) * 1024 / H), 1024);
    } else if (W > 1280) {
        return QSize(1280, int(qint64(H) * 1280 / W));
    }
    return QSize(W, H);
}

int CWebAnimation::WipeColumn(int frame, int W)
{
    if (frame >= 1 && frame <= 4)
        return int(qint64(frame) * W / 5);
    // The second wipe runs through the same columns as the first: with W = 1280, frames 1 to 4 and
    // again 10 to 13 split at 256, 512, 768 and 1024.
    if (frame >= 10 && frame <= 13)
        return int(qint64(frame - 9) * W / 5);
    return 0;
}

// out must have room for W * H * 3 samples and must not overlap O or R, since the rows are copied
// with memcpy.
void CWebAnimation::ComposeFrame(int frame, const unsigned short *O, const unsigned short *R, int W, int H,
                                 unsigned short *out)
{
    const std::size_t row = std::size_t(W) * 3;
    const unsigned short *whole = (frame >= 5 && frame <= 9) ? R : O;
    // A frame number outside 0 to 13 is not refused; it gives O whole, like frame 0.
    if (frame == 0 || (frame >= 5 && frame <= 9) || frame < 0 || frame >= iFRAMES) {
        std::memcpy(out, whole, row * std::size_t(H) * sizeof(unsigned short));
        return;
    }
    const unsigned short *left = frame <= 4 ? R : O;
    const unsigned short *right = frame <= 4 ? O : R;
    // Counted in samples, not pixels: frame 2 at W = 1280 splits at column 512, so s is 1536 of
    // the row's 3840 samples.
    const std::size_t s = std::size_t(std::clamp(WipeColumn(frame, W), 0, W)) * 3;
    for (int y = 0; y < H; ++y) {
        const std::size_t o = std::size_t(y) * row;
        std::memcpy(out + o, left + o, s * sizeof(unsigned short));
        std::memcpy(out + o + s, right + o + s, (row - s) * sizeof(unsigned short));
    }
}

QString CWebAnimation::ExportName(const QString &program, const QDateTime &now, bool html)
{
    const QDate d = now.date();
    // The text form of the time is HH:mm:ss, so without its colons 14:07:09 becomes 140709 and the
    // name holds no colon, which some file systems refuse.
    return program + (html ? "_html_" : "_") + QString::asprintf("%04d%02d%02d", d.year(), d.month(), d.day()) + "_" +
           now.time().toString(Qt::TextDate).remove(':');
}

QString CWebAnimation::Heading(const QString &title, const QString &author)
{
    if (!title.isEmpty() && !author.isEmpty())
        return title + " - " + author;
    return title.isEmpty() ? author : title;
}

QString CWebAnimation::EscapeHtml(const QString &text)
{
    QString out;
    // Markup characters are escaped first; done later, this would also escape the "&" of the
    // numeric references added here.
    for (const QChar c : text.toHtmlEscaped()) {
        if (c.unicode() < 128)
            out += c;
        else if (c.isHighSurrogate() || c.isLowSurrogate())
            out += c; // joined below
        else
            out += QString("&#%1;").arg(c.unicode());
    }
    // Characters beyond the basic plane: one reference per code point.
    QString joined;
    for (int i = 0; i < out.size(); ++i) {
        // A valid pair becomes one reference, so D83D DE00 gives &#128512;, and the extra step of
        // i skips its low half.
        if (out[i].isHighSurrogate() && i + 1 < out.size() && out[i + 1].isLowSurrogate()) {
            joined += QString("&#%1;").arg(QChar::surrogateToUcs4(out[i], out[i + 1]));
            ++i;
        } else if (out[i].isSurrogate()) {
            // Half a pair on its own is no character, so the replacement character U+FFFD stands
            // in for it.
            joined += "&#65533;";
        } else {
            joined += out[i];
        }
    }
    return joined;
}

QString CWebAnimation::PageText(const QString &pageTitle, const QString &title, const QString &author,
                                const QString &createdWith, const QString &homepage, const QDateTime &now)
{
    QString page;
    QTextStream t(&page);
    const char *const nl = "\n";
    t << "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
         "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">"
      << nl;
    t << "<html xmlns=\"http://www.w3.org/1999/xhtml\">" << nl;
    t << "<head>" << nl;
    t << " <title>" << EscapeHtml(pageTitle) << "</title>" << nl;
    // The script's Next raises the index before showing a picture, so play begins with frame 1
    // while 0000.jpg is already on the page, and after frame 13 it returns to 0. Each picture's
    // onload sets the timer for the next one; it passes an event instead of an index, which
    // NextImage turns into 0.
    const char *const script[] = {
        "<SCRIPT language=\"JavaScript\">;",
        nullptr, // DelayMs
        "var AnimationArr = new Array ();",
        "    AnimationArr[0] = new Array ();",
        nullptr, // frame count
        "    AnimationArr[0][2] = 0;",
        "    AnimationArr[0][3] = null;",
        "function StartAnimation() {",
        "    for (var i = 0; i < AnimationArr.length; i++)",
        "        Next(i);",
        "}",
        "function ShowImage(idx) {",
        "    var ImageAnimator = window.document.getElementById(\"Animation\");",
        "    var CurrentImage = window.document.getElementById(\"FP\" + AnimationArr[0][2]);",
        "    ImageAnimator.onload = NextImage;",
        "    ImageAnimator.src = CurrentImage.src;",
        "}",
        "function Next(idx) {",
        "    AnimationArr[idx][2]++;",
        "    if (AnimationArr[idx][2] > AnimationArr[idx][1]-1)",
        "        AnimationArr[idx][2] = 0;",
        "    ShowImage(idx);",
        "}",
        "function NextImage(idx) {",
        "    if (isNaN(parseInt(idx)))",
        "        idx = 0;",
        "    AnimationArr[idx][3] = window.setTimeout('Next('+idx+')', DelayMs);",
        "}",
        "</SCRIPT>",
        "<style>",
        "    BR.clear {",
        "        height: 2px;",
        "        font-size: 2px;",
        "        clear: both;",
        "    }",
        "    #LoadAllImages {",
        "        display: none;",
        "    }",
        "    #ImageStart {",
        "        float: left;",
        "        margin: 0 0px;",
        "        padding: 3px;",
        "        border: 3px solid #808080;",
        "    }",
        "    #resolution {",
        "        float: left;",
        "        margin: 0 0px;",
        "        padding: 3px;",
        "        border: 3px solid #808080;",
        "        display: none;",
        "    }",
        "</style>",
        "</head>",
        "<body bgcolor=\"#272727\">",
        "<font face=Arial,Verdana>",
    };
    int slot = 0;
    for (const char *line : script) {
        if (line) {
            // The two null entries are filled by position, the delay first and the frame count
            // second, so their order in the array matters.
            t << line << nl;
        } else if (slot++ == 0) {
            t << QString::asprintf("var DelayMs = %d;", iDELAY_MS) << nl;
        } else {
            t << QString::asprintf("    AnimationArr[0][1] = %d;", iFRAMES) << nl;
        }
    }
    const QString heading = Heading(title, author);
    if (!heading.isEmpty())
        t << " <font size=\"6\" color=\"#cfcfcf\"> " << EscapeHtml(heading) << "</br>" << nl;
    const char *const frame[] = {
        "<div id=\"frame\">",
        " <br class=\"clear\" />",
        " <div id=\"content\">",
        "  <br class=\"clear\"/>",
        "  <div id=\"images-container\">",
        "    <div id='ImageStart'><img src=\"ImageSequence/0000.jpg\" id=\"Animation\" align=\"left\" valign=\"top\" "
        "/></div>",
        "    <div id='resolution'><img src=\"ImageSequence/0000.jpg\" /></div>",
        "    <br class=\"clear\"/>",
        "  </div>",
        " <br class=\"clear\"/>",
        " </div>",
        " <br class=\"clear\"/>",
        "</div>",
    };
    for (const char *line : frame)
        t << line << nl;
    // This hidden block loads every frame up front. ShowImage finds them by the ids FP0 to FP13,
    // so these ids and the script must change together.
    t << "<div id=\"LoadAllImages\">";
    for (int j = 0; j < iFRAMES; ++j)
        t << " <img src=\"ImageSequence/" << QString::asprintf("%04d", j) << ".jpg\" id=\"FP"
          << QString::asprintf("%d", j) << "\"/>";
    t << "</div>" << nl;
    t << " <font size=\"4\" color=\"#cfcfcf\">" << now.date().toString(Qt::TextDate) << ", "
      << now.time().toString(Qt::TextDate) << "</font></br></br>" << nl;
    t << " <font size=\"5\" color=\"#cfcfcf\">" << EscapeHtml(createdWith) << " <a href=\"http://"
      << EscapeHtml(homepage) << "\">" << EscapeHtml(pageTitle) << "</a></font></br>" << nl;
    // Play starts from window.onload, which fires once the page's images have loaded, so the wipe
    // does not wait for pictures midway.
    const char *const tail[] = {"</font>",
                                "</body>",
                                "<SCRIPT language=\"JavaScript\">",
                                "    window.onload = function() \t{",
                                "        StartAnimation();",
                                "    }",
                                "</SCRIPT>",
                                "</html>"};
    for (const char *line : tail)
        t << line << nl;
    t.flush();
    return page;
}
