#pragma once

// Fixed interface texts that every open document owns and its pages use.

#include <QString>

class CGedUserInterfaceConfiguration
{
public:
    CGedUserInterfaceConfiguration();

    QString m_strFoundText;       // %1: the number of entries
    QString m_strNoneFoundText;
    QString m_strGEDCOMFileTextTitle;
    QString m_strGalleryText;
};
