#pragma once
/*
 * The compiled OpenCL program kept between starts, in the application's
 * cache folder: one file per device, driver and program text, so that a
 * later start loads the binary instead of compiling the source again.
 *
 * The file is outside input: it is used only when it is whole (its header,
 * length and checksum agree) and was made for the same key; anything else is
 * a miss, and the caller builds from the source and stores the result anew.
 */
#ifndef CL_TARGET_OPENCL_VERSION
#define CL_TARGET_OPENCL_VERSION 120
#endif
#include <CL/cl.h>

#include <QByteArray>
#include <QString>

namespace programcache {

/* What a stored binary must match: the device's name and version, the
 * driver's and the platform's version, the build options and the source. */
QByteArray key(cl_platform_id platform, cl_device_id device, const QByteArray &source, const char *options);

/* The cache file for that key ("opencl/program-<hash>.bin" in the cache folder). */
QString filePath(const QByteArray &key);

/* The binary stored for the key, or empty when the file is missing, damaged
 * or made for another key. */
QByteArray load(const QString &path, const QByteArray &key);

/* Writes the binary for the key (a temporary file renamed into place).
 * False when it could not be written. */
bool store(const QString &path, const QByteArray &key, const QByteArray &binary);

/* The binary of a program built for one device; empty when the runtime
 * gives none. */
QByteArray binaryOf(cl_program program);

} // namespace programcache
