#pragma once
// The program's one log. Every line has a category and a level:
//   mp.timing   how long a step took (debug; off unless asked for)
//   mp.trace    step-by-step diagnostics (debug; off unless asked for)
//   mp.startup  the start-up's own lines, which also fill "startup.log"
//   mp.library, mp.engine, mp.opencl, mp.io, mp.gui
//               what the image library, the engine, the compute device,
//               reading and writing files and the windows report
// Debug and info lines go to standard output, warnings and errors to
// standard error, each line as it was written. QT_LOGGING_RULES chooses
// lines the usual way ("mp.timing.debug=true"); MP_LOG=timing, MP_LOG=trace
// or MP_LOG=all (comma-separated) is the short form.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcTiming)
Q_DECLARE_LOGGING_CATEGORY(lcTrace)
Q_DECLARE_LOGGING_CATEGORY(lcStartup)
Q_DECLARE_LOGGING_CATEGORY(lcLibrary)
Q_DECLARE_LOGGING_CATEGORY(lcEngine)
Q_DECLARE_LOGGING_CATEGORY(lcOpenCL)
Q_DECLARE_LOGGING_CATEGORY(lcIo)
Q_DECLARE_LOGGING_CATEGORY(lcGui)

namespace MpLog {

// Installs the writer of the lines and the rules MP_LOG asks for, and hands
// the image library's lines to the categories above. Called at start; done
// once, and also when the first line is logged before that.
void Install();

// Hands the image library's lines to the categories (part of Install).
void RouteLibrary();

// The rules MP_LOG asks for, in QT_LOGGING_RULES form (empty when none).
QString RulesFor(const QByteArray &mpLog);

// While standard output is the start-up log ("startup.log"), the log of a
// start keeps what the start did: the timing lines of the start are written
// to it, and warnings and errors as well as to standard error. Afterwards
// timings are off again unless asked for.
void SetStartupLogOpen(bool on);

} // namespace MpLog
