#pragma once

#include <QString>

// What a scene widget offers: its buttons, how it prints and previews.
enum ECmnSceneWidgetFlag
{
    CmnSceneWidgetFlag_NoZoomBox = 1,
    CmnSceneWidgetFlag_Interactive = 2,
    CmnSceneWidgetFlag_PrintPreview = 4,
    CmnSceneWidgetFlag_PrintStandardDialog = 8, // wins over the scene print dialog
    CmnSceneWidgetFlag_PrintSceneDialog = 16,
    CmnSceneWidgetFlag_TextButtons = 32,
    CmnSceneWidgetFlag_SeparatePrintButtons = 64, // with text buttons
    CmnSceneWidgetFlag_PreviewPrintsPrintScene = 128,
    CmnSceneWidgetFlag_Save = 256,
    CmnSceneWidgetFlag_SavePDF = 512,
    CmnSceneWidgetFlag_SaveImage = 1024,
};

// The texts and icons of a scene widget's controls, by position. An icon is
// the base name of a pair of pictures ending "-24.png" and "-32.png".
enum ECmnSceneWidgetText
{
    CmnSceneWidgetText_PrinterPrefix = 0,
    CmnSceneWidgetText_PaperSizePrefix,
    CmnSceneWidgetText_SaveText,
    CmnSceneWidgetText_SaveIcon,
    CmnSceneWidgetText_SaveToolTip,
    CmnSceneWidgetText_SavePDFText,
    CmnSceneWidgetText_SavePDFIcon,
    CmnSceneWidgetText_SavePDFToolTip,
    CmnSceneWidgetText_SaveImageText,
    CmnSceneWidgetText_SaveImageIcon,
    CmnSceneWidgetText_SaveImageToolTip,
    CmnSceneWidgetText_PrintToolTip,
    CmnSceneWidgetText_PrintText,
    CmnSceneWidgetText_PrintIcon,
    CmnSceneWidgetText_PreviewToolTip,
    CmnSceneWidgetText_PreviewText,
    CmnSceneWidgetText_PreviewIcon,
    CmnSceneWidgetText_CombinedPrintText,
    CmnSceneWidgetText_LandscapeToolTip,
    CmnSceneWidgetText_LandscapeIcon,
    CmnSceneWidgetText_PortraitToolTip,
    CmnSceneWidgetText_PortraitIcon,
    CmnSceneWidgetText_MarginsToolTip,
    CmnSceneWidgetText_MarginsIcon,
    CmnSceneWidgetText_FitWidthToolTip,
    CmnSceneWidgetText_FitWidthIcon,
    CmnSceneWidgetText_FitPageToolTip,
    CmnSceneWidgetText_FitPageIcon,
    CmnSceneWidgetText_ZoomInToolTip,
    CmnSceneWidgetText_ZoomInIcon,
    CmnSceneWidgetText_ZoomOutToolTip,
    CmnSceneWidgetText_ZoomOutIcon,
    CmnSceneWidgetText_Count
};

// How a host configures a scene widget. An empty text lets the widget use
// its own default; a given text is used unchanged.
class CCmnSceneWidgetConfig
{
public:
    int m_nFlags = CmnSceneWidgetFlag_PrintSceneDialog;
    int m_nOrientation = 0; // 0 portrait, 1 landscape
    QString m_astrTexts[CmnSceneWidgetText_Count];
};
