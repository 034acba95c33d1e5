// The list of tags a result made from a raw file leaves behind: the tags of
// the raw data (by their numbers in the DNG and TIFF/EP standards) are on
// it, the tags of the shot and of the result's own picture are not.
#include "exposure/rawonlytags.h"

#include <gtest/gtest.h>

TEST(RawOnlyTags, TheRawDataGoesAndTheShotStays)
{
    const struct {
        unsigned id;
        const char *name;
        bool rawOnly;
    } cases[] = {
        // The raw data.
        {330, "SubIFDs", true},
        {33421, "CFARepeatPatternDim", true},
        {33422, "CFAPattern", true},
        {50706, "DNGVersion", true},
        {50707, "DNGBackwardVersion", true},
        {50710, "CFAPlaneColor", true},
        {50711, "CFALayout", true},
        {50712, "LinearizationTable", true},
        {50714, "BlackLevel", true},
        {50717, "WhiteLevel", true},
        {50721, "ColorMatrix1", true},
        {50722, "ColorMatrix2", true},
        {50723, "CameraCalibration1", true},
        {50727, "AnalogBalance", true},
        {50728, "AsShotNeutral", true},
        {50729, "AsShotWhiteXY", true},
        {50730, "BaselineExposure", true},
        {50731, "BaselineNoise", true},
        {50732, "BaselineSharpness", true},
        {50740, "DNGPrivateData", true},
        {50778, "CalibrationIlluminant1", true},
        {50829, "ActiveArea", true},
        {50964, "ForwardMatrix1", true},
        {51008, "OpcodeList1", true},
        {52531, "ColorMatrix3", true},
        // The shot and the picture.
        {256, "ImageWidth", false},
        {257, "ImageLength", false},
        {271, "Make", false},
        {272, "Model", false},
        {274, "Orientation", false},
        {306, "DateTime", false},
        {315, "Artist", false},
        {33432, "Copyright", false},
        {33434, "ExposureTime", false},
        {33437, "FNumber", false},
        {34665, "ExifTag", false},
        {34853, "GPSTag", false},
        {34855, "ISOSpeedRatings", false},
        {36867, "DateTimeOriginal", false},
        {37386, "FocalLength", false},
        {41730, "CFAPattern of the EXIF directory (the camera's sensor)", false},
        {42036, "LensModel", false},
        {50708, "UniqueCameraModel", false},
        {50709, "LocalizedCameraModel", false},
        {50735, "CameraSerialNumber", false},
        {50736, "LensInfo", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RawOnlyTags::IsRawOnly(c.id), c.rawOnly) << c.id << " " << c.name;
}
