// The hand-over file (".lif") a host application's plug-in writes: whatever
// it holds, no image entry leaves the import folder and the export target is
// a plain file name or nothing.
#include "fuzz_util.h"

#include "document/clifparser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Init();
    const QString folder = fuzz::ScratchFolder();
    const QString path = fuzz::WriteFile(folder + QStringLiteral("/handover.lif"),
                                         QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const CLifParser::SResult r = CLifParser::ParseFile(path);
    for (const QString &image : r.m_Images) {
        if (!image.startsWith(r.m_sImportPath + QLatin1Char('/')))
            fuzz::Finding("an image entry is not inside the import folder");
        if (!CLifParser::IsPlainFileName(image.mid(r.m_sImportPath.size() + 1)))
            fuzz::Finding("an image entry leaves the import folder");
    }
    if (!r.m_sExportImage.isEmpty() && !CLifParser::IsPlainFileName(r.m_sExportImage))
        fuzz::Finding("the export target is not a plain file name");
    return 0;
}
