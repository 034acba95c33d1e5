#pragma once
// The metadata road the program took before for a RAW file: FreeImage's
// preview load, which develops a RAW file that has no embedded preview. Tests
// compare what the header-only read gives against it.
#include "exposure/picturefile.h"
#include "helper/helper_services.h"

#include <FreeImage.h>

namespace dngtest {

struct SPreviewMetadataServices : Helper::IMainWindowServices {
    int MT_SaveDataBuffer(int, QString *, unsigned char **, int *, int *, int *) override { return -2; }
    int MT_LoadDataBuffer(int, QString *, unsigned char **, int *, int *, int *) override { return -2; }
    PictureFile::SLoadResult MP_FreeImage_Load(int format, const QString &path, int flags) override
    {
        // (A read with pixels brings Exiv2's values along in any case.)
        if (format == FIF_RAW && (flags & ~PictureFile::kHeaderWithExif) == PictureFile::RawMetadataFlags())
            flags = RAW_PREVIEW;
        return Helper::IMainWindowServices::MP_FreeImage_Load(format, path, flags);
    }
};

} // namespace dngtest
