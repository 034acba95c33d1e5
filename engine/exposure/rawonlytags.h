#pragma once
// The TIFF/EXIF tags that describe a raw file's data rather than the shot:
// the DNG version, the colour filter's layout, the sensor's black and white
// levels, the colour and calibration matrices, the as-shot white, the
// linearisation, the raw's sub-files, its preview and private data. A result
// made from a raw file carries none of them: a reader that finds DNGVersion
// in a TIFF or a JPEG's EXIF block takes the file for a DNG and fails on its
// plain RGB pixels, and the levels and matrices would misdescribe them.
//
// The tags that describe the shot stay with the result: camera (make,
// model, the DNG's unique and localised camera model, serial number), lens
// (LensInfo), exposure, date, GPS, the result's own size and orientation.
//
// Header only: the program and the decoding process both filter with it.
#include <cstdint>

namespace RawOnlyTags {

struct STag {
    uint16_t id;
    const char *name;
};

inline constexpr STag kTags[] = {
    // The raw's sub-files (the full raw data and reduced pictures).
    {330, "SubIFDs"},
    // TIFF/EP colour filter of the raw plane.
    {33421, "CFARepeatPatternDim"},
    {33422, "CFAPattern"},
    // DNG.
    {50706, "DNGVersion"},
    {50707, "DNGBackwardVersion"},
    {50710, "CFAPlaneColor"},
    {50711, "CFALayout"},
    {50712, "LinearizationTable"},
    {50713, "BlackLevelRepeatDim"},
    {50714, "BlackLevel"},
    {50715, "BlackLevelDeltaH"},
    {50716, "BlackLevelDeltaV"},
    {50717, "WhiteLevel"},
    {50718, "DefaultScale"},
    {50719, "DefaultCropOrigin"},
    {50720, "DefaultCropSize"},
    {50721, "ColorMatrix1"},
    {50722, "ColorMatrix2"},
    {50723, "CameraCalibration1"},
    {50724, "CameraCalibration2"},
    {50725, "ReductionMatrix1"},
    {50726, "ReductionMatrix2"},
    {50727, "AnalogBalance"},
    {50728, "AsShotNeutral"},
    {50729, "AsShotWhiteXY"},
    {50730, "BaselineExposure"},
    {50731, "BaselineNoise"},
    {50732, "BaselineSharpness"},
    {50733, "BayerGreenSplit"},
    {50734, "LinearResponseLimit"},
    {50737, "ChromaBlurRadius"},
    {50738, "AntiAliasStrength"},
    {50739, "ShadowScale"},
    {50740, "DNGPrivateData"},
    {50741, "MakerNoteSafety"},
    {50778, "CalibrationIlluminant1"},
    {50779, "CalibrationIlluminant2"},
    {50780, "BestQualityScale"},
    {50781, "RawDataUniqueID"},
    {50828, "OriginalRawFileData"},
    {50829, "ActiveArea"},
    {50830, "MaskedAreas"},
    {50831, "AsShotICCProfile"},
    {50832, "AsShotPreProfileMatrix"},
    {50833, "CurrentICCProfile"},
    {50834, "CurrentPreProfileMatrix"},
    {50879, "ColorimetricReference"},
    {50931, "CameraCalibrationSignature"},
    {50932, "ProfileCalibrationSignature"},
    {50933, "ExtraCameraProfiles"},
    {50934, "AsShotProfileName"},
    {50935, "NoiseReductionApplied"},
    {50936, "ProfileName"},
    {50937, "ProfileHueSatMapDims"},
    {50938, "ProfileHueSatMapData1"},
    {50939, "ProfileHueSatMapData2"},
    {50940, "ProfileToneCurve"},
    {50941, "ProfileEmbedPolicy"},
    {50942, "ProfileCopyright"},
    {50964, "ForwardMatrix1"},
    {50965, "ForwardMatrix2"},
    {50966, "PreviewApplicationName"},
    {50967, "PreviewApplicationVersion"},
    {50968, "PreviewSettingsName"},
    {50969, "PreviewSettingsDigest"},
    {50970, "PreviewColorSpace"},
    {50971, "PreviewDateTime"},
    {50972, "RawImageDigest"},
    {50973, "OriginalRawFileDigest"},
    {50974, "SubTileBlockSize"},
    {50975, "RowInterleaveFactor"},
    {50981, "ProfileLookTableDims"},
    {50982, "ProfileLookTableData"},
    {51008, "OpcodeList1"},
    {51009, "OpcodeList2"},
    {51022, "OpcodeList3"},
    {51041, "NoiseProfile"},
    {51089, "OriginalDefaultFinalSize"},
    {51090, "OriginalBestQualityFinalSize"},
    {51091, "OriginalDefaultCropSize"},
    {51107, "ProfileHueSatMapEncoding"},
    {51108, "ProfileLookTableEncoding"},
    {51109, "BaselineExposureOffset"},
    {51110, "DefaultBlackRender"},
    {51111, "NewRawImageDigest"},
    {51112, "RawToPreviewGain"},
    {51125, "DefaultUserCrop"},
    {52525, "ProfileGainTableMap"},
    {52526, "SemanticName"},
    {52528, "SemanticInstanceID"},
    {52529, "CalibrationIlluminant3"},
    {52530, "CameraCalibration3"},
    {52531, "ColorMatrix3"},
    {52532, "ForwardMatrix3"},
    {52533, "IlluminantData1"},
    {52534, "IlluminantData2"},
    {52535, "IlluminantData3"},
    {52536, "MaskSubArea"},
    {52537, "ProfileHueSatMapData3"},
    {52538, "ReductionMatrix3"},
    {52543, "RGBTables"},
    {52544, "ProfileGainTableMap2"},
    {52547, "ColumnInterleaveFactor"},
    {52548, "ImageSequenceInfo"},
    {52550, "ImageStats"},
    {52551, "ProfileDynamicRange"},
    {52552, "ProfileGroupName"},
    {52553, "JXLDistance"},
    {52554, "JXLEffort"},
    {52555, "JXLDecodeSpeed"},
};

// Whether the tag of IFD0 or the EXIF directory with this number describes
// the raw data (and is dropped from a result).
inline bool IsRawOnly(unsigned id)
{
    for (const STag &t : kTags)
        if (t.id == id)
            return true;
    return false;
}

} // namespace RawOnlyTags
