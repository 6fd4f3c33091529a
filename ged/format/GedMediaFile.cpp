#include "ged/format/GedMediaFile.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

// How sounds, films and documents begin, by extension; "." stands for any
// byte. A file of one of these extensions is copied only when it begins with
// one of its signatures.
struct SSignature
{
    char const* pszSuffixes; // blank-separated, lower case
    char const* pszBytes;
    int nLength;
};

#define GED_SIGNATURE(suffixes, bytes) {suffixes, bytes, int(sizeof(bytes) - 1)}

SSignature const s_aSignatures[] = {
    GED_SIGNATURE("pdf", "%PDF-"),
    GED_SIGNATURE("rtf", "{\\rtf"),
    GED_SIGNATURE("doc", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"),
    GED_SIGNATURE("docx odt", "PK\x03\x04"),
    GED_SIGNATURE("wav", "RIFF....WAVE"),
    GED_SIGNATURE("avi", "RIFF....AVI "),
    GED_SIGNATURE("aif aiff", "FORM....AIFF"),
    GED_SIGNATURE("aif aiff", "FORM....AIFC"),
    GED_SIGNATURE("mp3 aac flac", "ID3"),
    // MPEG audio frames of layer III (MPEG 1, 2 and 2.5, with and without
    // a checksum), and AAC frames.
    GED_SIGNATURE("mp3", "\xFF\xFB"),
    GED_SIGNATURE("mp3", "\xFF\xFA"),
    GED_SIGNATURE("mp3", "\xFF\xF3"),
    GED_SIGNATURE("mp3", "\xFF\xF2"),
    GED_SIGNATURE("mp3", "\xFF\xE3"),
    GED_SIGNATURE("mp3", "\xFF\xE2"),
    GED_SIGNATURE("aac", "\xFF\xF1"),
    GED_SIGNATURE("aac", "\xFF\xF9"),
    GED_SIGNATURE("aac", "\xFF\xF0"),
    GED_SIGNATURE("aac", "\xFF\xF8"),
    GED_SIGNATURE("aac", "ADIF"),
    GED_SIGNATURE("flac", "fLaC"),
    GED_SIGNATURE("ogg oga ogv", "OggS"),
    GED_SIGNATURE("mid midi", "MThd"),
    GED_SIGNATURE("wma wmv", "\x30\x26\xB2\x75\x8E\x66\xCF\x11"),
    GED_SIGNATURE("webm mkv", "\x1A\x45\xDF\xA3"),
    GED_SIGNATURE("mpg mpeg", "\x00\x00\x01\xBA"),
    GED_SIGNATURE("mpg mpeg", "\x00\x00\x01\xB3"),
    // QuickTime and its descendants begin with an atom of one of these types.
    GED_SIGNATURE("mp4 m4v m4a mov 3gp", "....ftyp"),
    GED_SIGNATURE("mp4 m4v m4a mov 3gp", "....moov"),
    GED_SIGNATURE("mp4 m4v m4a mov 3gp", "....mdat"),
    GED_SIGNATURE("mp4 m4v m4a mov 3gp", "....wide"),
    GED_SIGNATURE("mp4 m4v m4a mov 3gp", "....free"),
    GED_SIGNATURE("mp4 m4v m4a mov 3gp", "....skip"),
};

#undef GED_SIGNATURE

// The most bytes a signature looks at.
int const c_nSignatureBytes = 12;

bool HasSuffix(SSignature const& signature, QString const& strSuffix)
{
    QString const strSuffixes = QLatin1String(signature.pszSuffixes);
    return !strSuffix.isEmpty() && strSuffixes.split(QLatin1Char(' ')).contains(strSuffix);
}

bool Matches(SSignature const& signature, QByteArray const& abStart)
{
    if (abStart.size() < signature.nLength)
        return false;
    for (int i = 0; i < signature.nLength; ++i)
        if (signature.pszBytes[i] != '.' && signature.pszBytes[i] != abStart.at(i))
            return false;
    return true;
}

bool IsPictureSuffix(QString const& strSuffix)
{
    for (char const* psz : {"jpg", "jpeg", "jpe", "gif", "png", "bmp", "tif", "tiff", "webp", "svg"})
        if (strSuffix == QLatin1String(psz))
            return true;
    return false;
}

bool IsSignedSuffix(QString const& strSuffix)
{
    for (SSignature const& signature : s_aSignatures)
        if (HasSuffix(signature, strSuffix))
            return true;
    return false;
}

// Whether the first bytes of a file are those of the type its extension names.
bool BytesMatchSuffix(QByteArray const& abStart, QString const& strSuffix)
{
    for (SSignature const& signature : s_aSignatures)
        if (HasSuffix(signature, strSuffix) && Matches(signature, abStart))
            return true;
    return false;
}

EGedMediaFile Check(QString const& strPath, QString* pstrWhy)
{
    QFileInfo const info(strPath);
    if (!info.exists()) {
        *pstrWhy = QStringLiteral("not found");
        return EGedMediaFile::Missing;
    }
    // A folder, a device or a pipe is never copied, whatever its name.
    if (!info.isFile()) {
        *pstrWhy = QStringLiteral("not a regular file");
        return EGedMediaFile::Missing;
    }
    QString const strSuffix = info.suffix().toLower();
    if (IsPictureSuffix(strSuffix)) {
        if (!QImageReader(strPath).canRead()) {
            *pstrWhy = QStringLiteral("not a readable picture");
            return EGedMediaFile::Skipped;
        }
        return EGedMediaFile::Copy;
    }
    if (!IsSignedSuffix(strSuffix)) {
        *pstrWhy = QStringLiteral("not a picture, sound, film or document");
        return EGedMediaFile::Skipped;
    }
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly)) {
        *pstrWhy = QStringLiteral("cannot be read");
        return EGedMediaFile::Missing;
    }
    if (!BytesMatchSuffix(file.read(c_nSignatureBytes), strSuffix)) {
        *pstrWhy = QStringLiteral("its contents are not of its type");
        return EGedMediaFile::Missing;
    }
    return EGedMediaFile::Copy;
}

} // namespace

EGedMediaFile GedCheckMediaFile(QString const& strPath, QString* pstrWhy)
{
    QString strWhy;
    EGedMediaFile const eCheck = Check(strPath, &strWhy);
    if (pstrWhy)
        *pstrWhy = strWhy;
    return eCheck;
}
