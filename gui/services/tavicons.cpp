/*
 * Turns a command name into an icon that fits the desktop theme. Icon answers from a cache and
 * leaves the search to Find, which tries the theme names of the table, the command name itself,
 * the program's own SVG and last a picture drawn from the name. SetUpTheme makes the themes
 * reachable; if it changes the theme or its paths after icons were made, Icon starts its cache
 * anew. Drawn pictures are recorded by cache key, which is how IsStandIn tells them from the rest.
 */
#include "tavicons.h"
#include "cfadeddisabledicon.h"
#include "gui_drawnpicture.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QStandardPaths>
#include <QStringList>

// SetUpTheme falls back on it when the platform names no real theme.
const char *const TavIcons::kDefaultTheme = "breeze-dark";

namespace {

struct SIconName {
    QStringList theme; // freedesktop names, the best fit first
    // The name without folder and ending; OwnPath adds both. Resource paths tell upper from lower
    // case, so the spelling must match the file.
    QString own;       // the program's own picture in ":/icons/"
};

// The program's names for its commands, with the theme names that fit them
// and the program's own picture.
const QHash<QString, SIconName> &Names()
{
    // Built on the first call and shared afterwards. Keys must match the caller's name letter for
    // letter and appear once, since a later duplicate would replace the earlier entry. With an
    // empty theme list, as for SP_paint_add, the first step of Find has nothing to try.
    static const QHash<QString, SIconName> names = {
        {"newProject", {{"go-home"}, "home"}},
        {"openProject", {{"document-open"}, "folder-open"}},
        {"menuProject", {{"folder-open", "document-open"}, "folder-open"}},
        {"Example1", {{"folder-pictures", "image-x-generic"}, "picture"}},
        {"Example2", {{"folder-pictures", "image-x-generic"}, "picture"}},
        {"Example3", {{"folder-pictures", "image-x-generic"}, "picture"}},
        {"saveProject", {{"document-save"}, "save"}},
        {"saveProjectAs", {{"document-save-as"}, "save-as"}},
        {"loadImage", {{"insert-image", "image-x-generic"}, "picture"}},
        {"batchbrowser", {{"folder-pictures", "folder"}, "pictures"}},
        {"TavBrowser", {{"folder-pictures", "folder"}, "pictures"}},
        {"History", {{"document-open-recent", "view-history"}, "history"}},
        {"saveResultImage", {{"document-export", "document-save"}, "export"}},
        {"ErgebnisbildDrucken", {{"document-print"}, "print"}},
        {"Clipboard", {{"edit-copy"}, "copy"}},
        {"sendResultImageToQuorvels", {{"document-send"}, "send"}},
        {"sendResultImageTo_menu", {{"document-share", "document-send"}, "open-with"}},
        {"UndoSpeichern", {{"bookmark-new"}, "undo-set"}},
        {"UndoLaden", {{"edit-undo"}, "undo"}},
        {"Timeline", {{"view-calendar-timeline", "view-time-schedule"}, "timeline"}},
        {"SequencePlayer", {{"media-playback-start"}, "play"}},
        {"panorama", {{"view-preview", "image-x-generic"}, "panorama"}},
        {"CompareWindow", {{"view-split-left-right"}, "compare"}},
        {"ProgramQuit", {{"application-exit"}, "quit"}},
        {"RAWadjust", {{"camera-photo"}, "camera"}},
        {"rawdevelopment", {{"camera-photo"}, "raw"}},
        {"RawFormatWindow", {{"view-list-details", "camera-photo"}, "raw"}},
        {"postProcessing", {{"adjustcurves", "color-management"}, "curves"}},
        {"ResetWindowPositions", {{"window-restore", "view-restore"}, "windows-reset"}},
        {"properties", {{"configure", "preferences-system"}, "settings"}},
        {"GlobalReset", {{"edit-reset", "edit-clear"}, "reset"}},
        {"GlobalReset_Interface", {{"edit-reset", "edit-clear"}, "reset"}},
        {"GlobalReset_Calc", {{"edit-reset", "edit-clear"}, "reset"}},
        {"batch", {{"run-build", "system-run"}, "batch"}},
        {"Web", {{"internet-web-browser", "applications-internet"}, "web"}},
        {"Statistic", {{"view-statistics", "office-chart-bar"}, "statistic"}},
        {"Benchmark", {{"speedometer"}, "benchmark"}},
        {"UpdateCheck", {{"system-software-update"}, "update"}},
        {"About", {{"help-about"}, "info"}},
        {"help", {{"dialog-information", "help-contents"}, "info"}},
        {"ShortCutWindow", {{"preferences-desktop-keyboard", "input-keyboard"}, "keyboard"}},
        {"showExifInfo", {{"documentinfo", "document-properties"}, "exif"}},
        {"histogramm", {{"office-chart-area", "view-statistics"}, "histogram"}},
        {"HideInterface", {{"view-fullscreen"}, "fullscreen"}},
        {"StyleMenu", {{"preferences-desktop-theme"}, "style"}},
        {"FontMenu", {{"preferences-desktop-font"}, "font"}},
        {"FrameColor", {{"color-picker", "format-stroke-color"}, "frame"}},
        {"AddonImport", {{"list-add"}, "add"}},
        {"AddonRemove", {{"list-remove"}, "remove"}},
        {"AddonInfo", {{"dialog-information", "help-about"}, "info"}},
        {"ProgressWait", {{"process-working"}, "wait"}},
        {"ProgressContinue", {{"go-next"}, "next"}},
        {"ProgressStop", {{"process-stop"}, "stop"}},
        {"Kestrow", {{}, "quorvels"}},
        // selective painting window
        {"SP_paint_add", {{}, "paint-add"}},
        {"SP_paint_sub", {{}, "paint-sub"}},
        {"SP_1zu1", {{"zoom-original"}, "zoom-original"}},
        {"SP_3D_ColorCircle", {{"color-management", "preferences-color"}, "colour-wheel"}},
        // selective painting: texture selector, Composite and Texture pages
        {"SP_texture_additional", {{"list-add"}, "add"}},
        {"SP_texture_hide", {{"list-remove"}, "remove"}},
        {"SP_texture_Load", {{"document-open"}, "folder-open"}},
        {"SP_texture_Save", {{"document-save"}, "save"}},
        {"SP_texture_Delete", {{"edit-delete"}, "remove"}},
        {"SP_tdb", {{"server-database", "folder-pictures"}, "pictures"}},
        {"SP_tdb_load", {{"document-open"}, "folder-open"}},
        {"SP_tdb_save", {{"document-save"}, "save"}},
        {"SP_tdb_default", {{"edit-reset", "edit-clear"}, "reset"}},
        {"SP_Tiling", {{"view-grid", "view-list-icons"}, "pictures"}},
        {"SP_AspectLock", {{"object-locked", "lock"}, "frame"}},
        {"SP_ComposingMirror", {{"object-flip-horizontal"}, "flip-horizontal"}},
        {"SP_ComposingFlip", {{"object-flip-vertical"}, "flip-vertical"}},
        // selective painting: paint panel and mask display panel
        {"SP_paint_add_clip", {{}, "paint-add-clip"}},
        {"SP_paint_sub_clip", {{}, "paint-sub-clip"}},
        {"SP_paint_smooth", {{}, "paint-smooth"}},
        {"SP_create_mask", {{"color-picker"}, "Pipette"}},
        {"SP_fill_mask", {{"fill-color", "color-fill"}, "fill-mask"}},
        {"SP_mode_fill", {{}, "brush-mode-fill"}},
        {"SP_mode_raycast", {{}, "brush-mode-raycast"}},
        {"SP_create_fromcolor", {{}, "pick-colour"}},
        {"SP_create_fromluminance", {{}, "pick-luminance"}},
        {"Farbfilter_weiss", {{}, "mask-colour-white"}},
        {"Farbfilter_rot", {{}, "mask-colour-red"}},
        {"Farbfilter_orange", {{}, "mask-colour-orange"}},
        {"Farbfilter_gelb", {{}, "mask-colour-yellow"}},
        {"Farbfilter_grun", {{}, "mask-colour-green"}},
        {"Farbfilter_cyan", {{}, "mask-colour-cyan"}},
        {"Farbfilter_blau", {{}, "mask-colour-blue"}},
        {"Farbfilter_violett", {{}, "mask-colour-violet"}},
        // selective painting: the mask panel
        {"SP_ModeEffects", {{"draw-brush"}, "brush"}},
        {"SP_ModeComposite", {{"insert-image"}, "picture"}},
        {"SP_ModeTexture", {{"texture"}, "texture"}},
        {"SP_Mode3D", {{"draw-cuboid"}, "cube"}},
        {"SP_MaskActive", {{"view-visible"}, "mask-on"}},
        {"SP_MaskInActive", {{"view-hidden"}, "mask-off"}},
        {"SP_RemoveMask", {{"edit-delete", "list-remove"}, "remove"}},
        {"SP_Undo", {{"edit-undo"}, "undo"}},
        {"SP_MaskInvert", {{"edit-select-invert"}, "mask-invert"}},
        {"SP_MaskClear", {{"edit-clear"}, "reset"}},
        {"SP_ErodeSmall", {{}, "mask-erode-light"}},
        {"SP_ErodeLarge", {{}, "mask-erode-strong"}},
        {"SP_DilateSmall", {{}, "mask-dilate-light"}},
        {"SP_DilateLarge", {{}, "mask-dilate-strong"}},
        {"SP_SmoothLight", {{}, "mask-smooth-light"}},
        {"SP_SmoothStrong", {{}, "mask-smooth-strong"}},
        {"SP_MaskCopy", {{"edit-copy"}, "copy"}},
        {"SP_MaskPaste", {{"edit-paste"}, "paste"}},
        {"SP_save_mask", {{"document-save"}, "save"}},
        {"SP_load_mask", {{"document-open"}, "folder-open"}},
        {"SP_ToDefault", {{"edit-reset"}, "reset"}},
        // HDR operator and exposure docks
        {"PluginSendTo", {{"document-send"}, "send"}},
        {"PluginCancel", {{"process-stop", "dialog-cancel"}, "stop"}},
        {"KontextMenuToDefault", {{"edit-reset", "edit-clear"}, "reset"}},
        {"TiefenkarteSpeichern", {{"document-save"}, "save"}},
        {"ExposureDelete", {{"edit-delete", "list-remove"}, "remove"}},
        {"HDRMode1", {{"image-x-generic"}, "picture"}},
        {"HDRMode2", {{"folder-pictures", "image-x-generic"}, "pictures"}},
        // The parameter pages' geometry edit button.
        {"GeometryEdit", {{"draw-ellipse", "edit-select"}, ""}},
        // The stencil painter.
        {"StencilShowVariation", {{"color-mode-black-white", "view-preview"}, ""}},
        {"StencilActive", {{"edit-clone", "checkmark"}, ""}},
        {"StencilShowSources", {{"draw-arrow-forward", "view-visible"}, ""}},
        {"StencilNew", {{"draw-circle", "list-add"}, "add"}},
        {"StencilRecalcAll", {{"view-refresh"}, "reset"}},
        {"StencilDeleteAll", {{"edit-clear-all", "edit-delete"}, "remove"}},
        {"StencilBestMatch", {{"edit-find", "edit-find-replace"}, ""}},
        {"StencilDelete", {{"edit-delete", "list-remove"}, "remove"}},
        // The RAW development window's buttons and picture types.
        {"SetDefault", {{"edit-reset", "edit-undo"}, "reset"}},
        {"Continue", {{"dialog-ok-apply", "go-next"}, "next"}},
        {"ImageType_01_Landschaft", {{"image-x-generic"}, "picture"}},
        {"ImageType_02_Architektur", {{"image-x-generic"}, "picture"}},
        {"ImageType_03_Nachtaufnahme", {{"image-x-generic"}, "picture"}},
        {"ImageType_04_Portrait", {{"image-x-generic"}, "picture"}},
        {"ImageType_05_Gewoelbe", {{"image-x-generic"}, "picture"}},
        {"ImageType_06_Innenraum", {{"image-x-generic"}, "picture"}},
        {"ImageType_07_Botanik", {{"image-x-generic"}, "picture"}},
        {"ImageType_08_Gewaesser", {{"image-x-generic"}, "picture"}},
        {"ImageType_09_Makroaufnahme", {{"image-x-generic"}, "picture"}},
    };
    return names;
}

// The style and font-size entries share one picture each.
SIconName Lookup(const QString &name)
{
    // The table comes before the prefixes, so a single style or font size could be given a row of
    // its own.
    const auto it = Names().find(name);
    if (it != Names().end())
        return *it;
    // StyleSheet followed by anything gets the row of StyleMenu, thus preferences-desktop-theme or
    // style.svg.
    if (name.startsWith(QLatin1String("StyleSheet")))
        return Names().value("StyleMenu");
    if (name.startsWith(QLatin1String("FontSize")))
        return Names().value("FontMenu");
    // An unknown name gives an empty entry and no error; Find then tries the name itself and can
    // end at the drawn picture.
    return {};
}

// The cache keys of the pictures DrawnIcon made. Keys are added and not removed, so an icon
// dropped from the cache of Icon but still held by a widget is recognised too.
QSet<qint64> &StandIns()
{
    static QSet<qint64> keys;
    return keys;
}

QString OwnPath(const QString &own) { return QStringLiteral(":/icons/") + own + QStringLiteral(".svg"); }

} // namespace

// The statics have no lock, so calls belong on the GUI thread, as do the pixmaps behind the icons.
QIcon TavIcons::Icon(const QString &name)
{
    // One icon per name while the theme stays the same, so that the same
    // name gives the same icon everywhere.
    static QHash<QString, QIcon> cache;
    static QString cacheTheme;
    static QStringList cachePaths;
    // Compared on each call, so a theme change needs no notice to this class. The paths count too,
    // since new ones can offer icons that were not found before.
    if (cacheTheme != QIcon::themeName() || cachePaths != QIcon::themeSearchPaths()) {
        cache.clear();
        cacheTheme = QIcon::themeName();
        cachePaths = QIcon::themeSearchPaths();
    }
    const auto cached = cache.constFind(name);
    if (cached != cache.cend())
        return *cached;
    const QIcon icon = Find(name);
    // The drawn fallback is cached as well: a second call returns the icon whose key is already in
    // StandIns instead of drawing and recording another.
    cache.insert(name, icon);
    return icon;
}

QIcon TavIcons::Find(const QString &name)
{
    // Theme and own pictures fade when their command cannot run.
    const SIconName entry = Lookup(name);
    // The first name the theme has wins; for menuProject the order is folder-open, then
    // document-open. Asking hasThemeIcon first keeps a null icon from fromTheme from ending the
    // search.
    for (const QString &theme : entry.theme)
        if (QIcon::hasThemeIcon(theme))
            return CFadedDisabledIcon::Wrap(QIcon::fromTheme(theme));
    // A command may itself bear the name of a theme icon; this also serves names that have no row
    // in the table.
    if (QIcon::hasThemeIcon(name))
        return CFadedDisabledIcon::Wrap(QIcon::fromTheme(name));
    // Reached when the theme has nothing to offer. Both tests are needed: a row can name a file
    // that does not exist, and an existing file can still give a null icon.
    if (!entry.own.isEmpty() && QFile::exists(OwnPath(entry.own))) {
        const QIcon own(OwnPath(entry.own));
        if (!own.isNull())
            return CFadedDisabledIcon::Wrap(own);
    }
    // Not wrapped: the wrapper would be a new icon with a key of its own, and IsStandIn would not
    // know it.
    return DrawnIcon(name);
}

// Asks for the program's own picture and not for the theme, so it can be true while Icon shows a
// theme picture. For saveProject it tests :/icons/save.svg.
bool TavIcons::HasOwnIcon(const QString &name)
{
    const QString own = Lookup(name).own;
    return !own.isEmpty() && QFile::exists(OwnPath(own));
}

void TavIcons::SetUpTheme()
{
    // The freedesktop places for icon themes ($XDG_DATA_HOME/icons and each
    // of $XDG_DATA_DIRS), which not every platform plug-in lists.
    QStringList paths = QIcon::themeSearchPaths();
    const QStringList system = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                                         QStandardPaths::LocateDirectory);
    // Added at the end and without duplicates, so the paths Qt already had keep their precedence.
    for (const QString &path : system)
        if (!paths.contains(path))
            paths << path;
    if (paths != QIcon::themeSearchPaths())
        QIcon::setThemeSearchPaths(paths);
    const QString current = QIcon::themeName();
    // hicolor is the plain fallback theme of the freedesktop standard, so it counts as no theme
    // chosen. Any other theme name stays as it is.
    if (current.isEmpty() || current == QLatin1String("hicolor"))
        QIcon::setThemeName(QString::fromLatin1(kDefaultTheme));
    // Names a theme lacks are looked up in the plain freedesktop theme.
    if (QIcon::fallbackThemeName().isEmpty())
        QIcon::setFallbackThemeName(QStringLiteral("hicolor"));
}

// Pictures without a command of the main window behind them (style previews,
// gradients) that have no picture of their own yet.
QIcon TavIcons::DrawnIcon(const QString &name)
{
    // On the canvas of 32 the box runs from 3 to 29, which leaves 3 on each side and room for the
    // outer half of the pen.
    GUI::CDrawnPicture canvas(32);
    QPainter &painter = canvas.Painter();
    // The remainder, 0 to 359, is the hue range fromHsv accepts, and the same name gives the same
    // colour. A hash of 450 becomes 90.
    const uint hue = qHash(name) % 360;
    // Saturation 90 and value 190 out of 255 are the same for each hue, so the box stays light
    // enough for the dark letter.
    painter.setBrush(QColor::fromHsv(int(hue), 90, 190));
    painter.setPen(QPen(QColor(30, 30, 30), 1.5));
    painter.drawRoundedRect(QRectF(3, 3, 26, 26), 5, 5);
    painter.setPen(QColor(20, 20, 20));
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(15);
    painter.setFont(font);
    // An empty name has no first letter; the box is then drawn blank.
    painter.drawText(QRect(3, 3, 26, 26), Qt::AlignCenter, name.left(1).toUpper());
    const QIcon icon(canvas.Take());
    // Copies share the key until one is modified, so the icon in the cache and the one set on a
    // button are both found by it.
    StandIns().insert(icon.cacheKey());
    return icon;
}

// Compares keys and not pictures, so an icon built anew from the same pixmap is not recognised.
bool TavIcons::IsStandIn(const QIcon &icon) { return StandIns().contains(icon.cacheKey()); }

// The text goes in as it is and is read as rich text, so the caller has to escape a less-than sign
// or an ampersand meant literally.
QString TavIcons::ToolTip(const QString &text) { return "<H3><p>" + text + "</p></H3><p></p>"; }
