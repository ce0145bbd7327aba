// Catalogue ids of the attenuation-law texts: the regression panel, the
// regression data dialog and the attenuation-law chart and pages.
#pragma once

namespace regression_text {

enum TextId : int {
    kIdProduct = 1,
    kIdWarning = 12,
    kIdError = 13,
    kIdVertical = 22,
    kIdLongitude = 23,
    kIdTransverse = 24,
    kIdVert = 26,
    kIdLong = 27,
    kIdTrans = 28,
    kIdDistance = 31,
    kIdCharge = 32,
    kIdExit = 34,
    kIdPage = 35,
    kIdOpen = 51,
    kIdSelectDirectory = 150,
    kIdVelocity = 192,
    kIdWriteRefused = 301,
    kIdCannotOpenDirectory = 304,
    kIdTitle = 310,
    kIdShow = 311,
    kIdCalc = 312,
    kIdRangeTitle = 313,
    kIdMinimumDistance = 314,
    kIdMaximumDistance = 315,
    kIdForceRatio = 316,
    kIdConfidence = 317,
    kIdData = 318,
    kIdDelete = 319,
    kIdAdd = 320,
    kIdChargeColumn = 321,
    kIdFreqV = 322,
    kIdFreqL = 323,
    kIdFreqT = 324,
    kIdAddFromFile = 325,
    kIdSaveAs = 326,
    kIdInvalidCell = 327,
    kIdRegressionLine = 328,
    kIdConfidenceLine = 329,
    kIdCorrelation = 330,
    kIdChargeDistanceTable = 331,
    kIdForVelocity = 332,
};

}  // namespace regression_text
