#pragma once
// Shared pieces of the fuzz programs: one-time start-up of the libraries, a
// private scratch folder, inputs split into the several files one reader
// takes, and the crash that marks a broken promise as a finding.
#include <QByteArray>
#include <QString>
#include <QVector>

#include <cstddef>
#include <cstdint>

namespace fuzz {

// FreeImage, the image library (4 threads) and a progress sink that drops
// every message; once per process.
void Init();

// A folder of this process, emptied of the previous input's files.
QString ScratchFolder();
QString WriteFile(const QString &path, const QByteArray &bytes);

// Inputs holding several files separate them with this line; seeds written
// by the generator use it as well.
extern const char kSeparator[];
QVector<QByteArray> SplitParts(const uint8_t *data, size_t size, int maxParts);

// Aborts with a message: a reader broke what it promises.
[[noreturn]] void Finding(const char *what);

} // namespace fuzz
