/*
 * Keeps one compiled OpenCL binary per file, behind a fixed header that lets a later start decide
 * whether the file still fits. A SHA-256 over the device, driver, platform, options and source
 * forms the key; the key names the file and is also written in full into its header. The caller
 * takes the key first, tries load with it, and after a miss builds the program and passes what
 * binaryOf returns to store. Failures come back as an empty array or false, so the cache can only
 * cost a rebuild.
 */
#include "programcache.h"

#include "appdata.h"
#include "clapi.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cstring>
#include <vector>

namespace programcache {

namespace {

const char kMagic[8] = {'Q', 'V', 'C', 'L', 'P', 'R', 'G', '1'};
const int kHashSize = 32; // SHA-256
// 80 bytes: magic at 0, key at 8, binary length at 40, checksum of the binary at 48. store and
// load both rely on this layout, so a change to it needs a new magic.
const qint64 kHeaderSize = (qint64)sizeof(kMagic) + kHashSize + 8 + kHashSize;
// Far above any program this source compiles to; a larger file is not read.
const qint64 kMaxBinary = 256ll * 1024 * 1024;

QByteArray sha256(const QByteArray &data) { return QCryptographicHash::hash(data, QCryptographicHash::Sha256); }

// One text-valued query of the runtime (a name or a version), empty when it fails.
template <typename Query>
QByteArray infoText(Query query)
{
    // The first call asks only for the size, the second fills the buffer. The terminating zero
    // OpenCL counts in the size stays in the result, which does no harm because the text is only
    // hashed.
    size_t size = 0;
    if (query((size_t)0, nullptr, &size) != CL_SUCCESS || size == 0 || size > 4096)
        return QByteArray();
    QByteArray text((qsizetype)size, '\0');
    if (query(size, (void *)text.data(), nullptr) != CL_SUCCESS)
        return QByteArray();
    return text;
}

QByteArray deviceText(cl_device_id device, cl_device_info what)
{
    return infoText([&](size_t size, void *value, size_t *ret) {
        return clapi::call("clGetDeviceInfo", clGetDeviceInfo, device, what, size, value, ret);
    });
}

QByteArray platformText(cl_platform_id platform, cl_platform_info what)
{
    if (!platform)
        return QByteArray();
    return infoText([&](size_t size, void *value, size_t *ret) {
        return clapi::call("clGetPlatformInfo", clGetPlatformInfo, platform, what, size, value, ret);
    });
}

// Least significant byte first, whatever the machine's byte order: 300 gives 2c 01 and six zero
// bytes.
QByteArray lengthBytes(quint64 n)
{
    QByteArray b(8, '\0');
    for (int i = 0; i < 8; i++)
        b[i] = (char)((n >> (8 * i)) & 0xff);
    return b;
}

} // namespace

QByteArray key(cl_platform_id platform, cl_device_id device, const QByteArray &source, const char *options)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    // Each part with its length, so that no two different sets of parts
    // give the same text.
    auto part = [&h](const QByteArray &p) {
        h.addData(lengthBytes((quint64)p.size()));
        h.addData(p);
    };
    // A query that failed adds an empty part with length 0, so a key always comes out. Changing
    // the order or number of parts changes every key and turns the existing files into misses.
    part(deviceText(device, CL_DEVICE_NAME));
    part(deviceText(device, CL_DEVICE_VERSION));
    part(deviceText(device, CL_DRIVER_VERSION));
    part(platformText(platform, CL_PLATFORM_NAME));
    part(platformText(platform, CL_PLATFORM_VERSION));
    part(QByteArray(options ? options : ""));
    part(source);
    return h.result();
}

QString filePath(const QByteArray &key)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QLatin1Char('/') +
                           QLatin1String(Platform::kAppDataFolderName) + QStringLiteral("/opencl/");
    // The name carries 32 hex digits, half of the key; load compares the whole key from the
    // header.
    return folder + QStringLiteral("program-") + QString::fromLatin1(key.toHex().left(32)) + QStringLiteral(".bin");
}

QByteArray load(const QString &path, const QByteArray &key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const qint64 size = file.size();
    // Checked before any read, so the size of the file cannot force a huge allocation.
    if (size < kHeaderSize || size - kHeaderSize > kMaxBinary)
        return QByteArray();
    const QByteArray header = file.read(kHeaderSize);
    if (header.size() != kHeaderSize || memcmp(header.constData(), kMagic, sizeof(kMagic)) != 0 ||
        header.mid(sizeof(kMagic), kHashSize) != key)
        return QByteArray();
    quint64 length = 0;
    // Reverses lengthBytes from the top byte down: 01 and then 2c give 1 * 256 + 44 = 300. The
    // cast to unsigned char keeps bytes above 0x7f from being sign-extended.
    for (int i = 7; i >= 0; i--)
        length = (length << 8) | (unsigned char)header[(int)sizeof(kMagic) + kHashSize + i];
    if (length == 0 || (qint64)length != size - kHeaderSize)
        return QByteArray();
    const QByteArray binary = file.read((qint64)length);
    if ((quint64)binary.size() != length || sha256(binary) != header.right(kHashSize))
        return QByteArray();
    return binary;
}

bool store(const QString &path, const QByteArray &key, const QByteArray &binary)
{
    // A key of another length would shift the length and checksum away from where load looks for
    // them.
    if (binary.isEmpty() || binary.size() > kMaxBinary || key.size() != kHashSize)
        return false;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray header(kMagic, sizeof(kMagic));
    header += key;
    header += lengthBytes((quint64)binary.size());
    header += sha256(binary);
    if (file.write(header) != header.size() || file.write(binary) != binary.size()) {
        // Dropping the temporary file leaves a file already stored at this path as it was.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QByteArray binaryOf(cl_program program)
{
    if (!program)
        return QByteArray();
    cl_uint devices = 0;
    // The queries below pass room for one size and one pointer, which only fits a program with
    // exactly one device.
    if (clapi::call("clGetProgramInfo", clGetProgramInfo, program, (cl_program_info)CL_PROGRAM_NUM_DEVICES,
                    sizeof(devices), &devices, nullptr) != CL_SUCCESS ||
        devices != 1)
        return QByteArray();
    size_t size = 0;
    if (clapi::call("clGetProgramInfo", clGetProgramInfo, program, (cl_program_info)CL_PROGRAM_BINARY_SIZES,
                    sizeof(size), &size, nullptr) != CL_SUCCESS ||
        size == 0 || (qint64)size > kMaxBinary)
        return QByteArray();
    QByteArray binary((qsizetype)size, '\0');
    // CL_PROGRAM_BINARIES fills buffers the caller supplies through an array of pointers, so the
    // size passed is that of the array and not of the binary.
    unsigned char *pointers[1] = {reinterpret_cast<unsigned char *>(binary.data())};
    if (clapi::call("clGetProgramInfo", clGetProgramInfo, program, (cl_program_info)CL_PROGRAM_BINARIES,
                    sizeof(pointers), pointers, nullptr) != CL_SUCCESS)
        return QByteArray();
    return binary;
}

} // namespace programcache
