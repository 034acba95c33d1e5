#pragma once
// The three writers the kill test interrupts, shared by the test and the
// child program that saves in a loop: each writes generation `n` of its file
// and can tell whether a file on disk is one complete generation.
#include <QString>

namespace savekill {

enum EWriter { ePreset, eStatistic, eOptions };

// The file a writer saves in `folder`.
QString TargetPath(EWriter writer, const QString &folder);

// Prepares `folder` before the first child runs (a key of another version in
// the options file, which every write must keep).
void Seed(EWriter writer, const QString &folder);

// Saves generation `n` through the program's own writer.
bool Save(EWriter writer, const QString &folder, int n);

// The generation of the complete file at TargetPath, or -1 (with `why`) when
// the file does not load as one complete generation.
int LoadedGeneration(EWriter writer, const QString &folder, QString *why);

} // namespace savekill
