#pragma once

#include <QTextCodec>

// ANSEL, the Latin character set of bibliographic records (and of many GEDCOM
// files), as a toolkit codec. An ANSEL diacritic is a byte of its own placed
// before its letter; in Unicode the mark follows the letter or both are one
// precomposed character, so decoding composes and encoding decomposes. The
// reader composes exactly the precomposed letters the writer writes by their
// parts, so that a letter reads back as the character it was. A mark that no
// letter follows reads as a spacing character of its own, or on a no-break
// space, and is written back as the mark byte alone. ANSEL cannot write such
// a mark right before a letter, which would take it: the mark is then left
// out and counted, unless the letter has a Latin-1 byte of its own that takes
// no mark (a spacing ring before thorn). A letter is written as one of
// ANSEL's letters (its base, or the base with its horn) after the marks the
// reader joins back to it, two where they make a letter it knows, else one;
// the other marks, a mark ANSEL lacks, and marks on a character that takes
// none (a digit, a letter ANSEL lacks) are left out and counted, as are
// marks with no letter before them (first, after a blank, or on a no-break
// space where they would read back as a spacing mark). Nothing is written so
// that it reads back as other text: a character ANSEL cannot write whole (a
// spacing mark of another script) is left out and counted.
//
// One instance exists per process: reach it through Global(), through
// CmnTextCodecForName("ANSEL") or through QTextCodec::codecForMib(2000) once
// Global() has run. Encoding counts the characters that have no ANSEL form
// in the converter state's invalidChars.
class CCmnAnselCodec : public QTextCodec
{
public:
    enum { Mib = 2000 };

    static CCmnAnselCodec* Global();

    QByteArray name() const override;
    QList<QByteArray> aliases() const override;
    int mibEnum() const override;

protected:
    QString convertToUnicode(const char* in, int length, ConverterState* state) const override;
    QByteArray convertFromUnicode(const QChar* in, int length, ConverterState* state) const override;

private:
    // The toolkit owns registered codecs and deletes them at exit.
    CCmnAnselCodec() = default;
    ~CCmnAnselCodec() override = default;
    Q_DISABLE_COPY(CCmnAnselCodec)
};
