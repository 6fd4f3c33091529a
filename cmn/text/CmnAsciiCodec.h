#pragma once

#include <QTextCodec>

// The GEDCOM "ASCII" character set, read and written byte for byte as
// Latin-1. The toolkit's own codec for that name maps 0x80-0xFF to nothing,
// which loses the accented letters that such files carry in practice.
//
// One instance exists per process: reach it through Global(), through
// CmnTextCodecForName("ASCII") or through QTextCodec::codecForMib(2001) once
// Global() has run. Characters above U+00FF are written as "?" and counted
// in the converter state's invalidChars.
class CCmnAsciiCodec : public QTextCodec
{
public:
    enum { Mib = 2001 };

    static CCmnAsciiCodec* Global();

    QByteArray name() const override;
    QList<QByteArray> aliases() const override;
    int mibEnum() const override;

protected:
    QString convertToUnicode(const char* in, int length, ConverterState* state) const override;
    QByteArray convertFromUnicode(const QChar* in, int length, ConverterState* state) const override;

private:
    CCmnAsciiCodec() = default;
    ~CCmnAsciiCodec() override = default;
    Q_DISABLE_COPY(CCmnAsciiCodec)
};
