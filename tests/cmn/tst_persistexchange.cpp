/*
 * Checks an exchange class that either writes variables into a QSettings INI store or reads them
 * back, depending on the storing flag given to its constructor, always under a slash-joined group
 * path. Each test starts from an absent INI file in a temporary directory. Most tests store
 * through one exchange, then open a fresh QSettings on the same file and load through a second
 * exchange. The result is compared with the expected value or with the default. Table-driven rows
 * carry values in QVariant, and ExchangeByKind routes each one to the matching typed method, so
 * one table can cover scalars, text, colours, sizes, bytes, dates and lists.
 */
#include "cmn/dates/CmnDate.h"
#include "cmn/settings/CmnPersistExchange.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

namespace {

// Runs the typed exchange named by strKind on a value held in a variant, so
// that one table can cover every type.
void ExchangeByKind(CCmnPersistExchange const& px, QString const& strKind, QString const& strKey, QVariant& v,
                    QVariant const& vDefault)
{
    // Each branch converts v to the concrete type and passes that local by reference, so a storing
    // exchange reads it and a loading one can overwrite it. The local is then put back into v, so
    // the caller sees the loaded value.
    if (strKind == QLatin1String("bool"))
    {
        bool b = v.toBool();
        px.ExchangeBool(strKey, b, vDefault.toBool());
        v = b;
    }
    else if (strKind == QLatin1String("int"))
    {
        int n = v.toInt();
        px.ExchangeInt(strKey, n, vDefault.toInt());
        v = n;
    }
    else if (strKind == QLatin1String("double"))
    {
        double d = v.toDouble();
        px.ExchangeDouble(strKey, d, vDefault.toDouble());
        v = d;
    }
    else if (strKind == QLatin1String("char"))
    {
        QChar ch = v.toChar();
        px.ExchangeChar(strKey, ch, vDefault.toChar());
        v = ch;
    }
    else if (strKind == QLatin1String("uchar"))
    {
        // QVariant has no unsigned char or short constructor used here, so the tables hold these
        // kinds as uint. The value is narrowed for the call and widened back afterwards, so it
        // compares equal to the uint in the row.
        unsigned char uc = static_cast<unsigned char>(v.toUInt());
        px.ExchangeUChar(strKey, uc, static_cast<unsigned char>(vDefault.toUInt()));
        v = uint(uc);
    }
    else if (strKind == QLatin1String("ushort"))
    {
        unsigned short us = static_cast<unsigned short>(v.toUInt());
        px.ExchangeUShort(strKey, us, static_cast<unsigned short>(vDefault.toUInt()));
        v = uint(us);
    }
    else if (strKind == QLatin1String("uint"))
    {
        unsigned int u = v.toUInt();
        px.ExchangeUInt(strKey, u, vDefault.toUInt());
        v = u;
    }
    else if (strKind == QLatin1String("ulonglong"))
    {
        quint64 ull = v.toULongLong();
        px.ExchangeULongLong(strKey, ull, vDefault.toULongLong());
        v = ull;
    }
    else if (strKind == QLatin1String("string"))
    {
        QString str = v.toString();
        px.ExchangeString(strKey, str, vDefault.toString());
        v = str;
    }
    else if (strKind == QLatin1String("color"))
    {
        QColor c = v.value<QColor>();
        px.ExchangeColor(strKey, c, vDefault.value<QColor>());
        v = c;
    }
    else if (strKind == QLatin1String("size"))
    {
        QSize s = v.toSize();
        px.ExchangeSize(strKey, s, vDefault.toSize());
        v = s;
    }
    else if (strKind == QLatin1String("sizef"))
    {
        QSizeF s = v.toSizeF();
        px.ExchangeSizeF(strKey, s, vDefault.toSizeF());
        v = s;
    }
    else if (strKind == QLatin1String("bytes"))
    {
        QByteArray ba = v.toByteArray();
        px.ExchangeByteArray(strKey, ba, vDefault.toByteArray());
        v = ba;
    }
    else if (strKind == QLatin1String("date"))
    {
        // The date type goes through value and fromValue rather than a QVariant constructor,
        // matching how the tables build their date variants.
        CCmnDate date = v.value<CCmnDate>();
        px.ExchangeDate(strKey, date, vDefault.value<CCmnDate>());
        v = QVariant::fromValue(date);
    }
    else if (strKind == QLatin1String("stringlist"))
    {
        QStringList list = v.toStringList();
        px.ExchangeStringList(strKey, list, vDefault.toStringList());
        v = list;
    }
    else
    {
        // QFAIL records the failure and returns only from this helper, so the calling test still
        // reaches its own compare afterwards.
        QFAIL(qPrintable(QStringLiteral("unknown kind ") + strKind));
    }
}

} // namespace

// Every private slot is a test. A slot ending in _data supplies the rows for the slot of the same
// name. init runs before each test and each row, so no row sees keys left by another.
class TestCmnPersistExchange : public QObject
{
    Q_OBJECT

private:
    // One temporary directory serves the whole test object and is removed when the object is
    // destroyed. Every test uses the same file inside it.
    QTemporaryDir m_dir;
    QString m_strIniPath;

    // Each call opens a new QSettings on the same INI file, wrapped in the shared pointer the
    // exchange constructor takes. The QSettings is destroyed when the last holder lets go, which
    // writes pending changes to the file. Tests rely on this to make a store visible to a later
    // load.
    QSharedPointer<QSettings> OpenStore() const
    {
        return QSharedPointer<QSettings>(new QSettings(m_strIniPath, QSettings::IniFormat));
    }

    // Replaces the whole file with raw text, so tests can plant content the exchange would never
    // write itself. A failing QVERIFY here returns only from this helper.
    void WriteIniText(QByteArray const& baText) const
    {
        QFile file(m_strIniPath);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(baText);
    }

private slots:
    // Removing the file gives every test and row an empty store. The validity check stops the
    // tests if the temporary directory could not be created.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_strIniPath = m_dir.filePath(QStringLiteral("store.ini"));
        QFile::remove(m_strIniPath);
    }

    // Each row names a kind, the value to store, the default passed to both store and load, and
    // the value expected after loading. In every row the expected value differs from the default,
    // so a load that silently fell back to the default fails the compare.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("defaultValue");
        QTest::addColumn<QVariant>("expected");

        // A false value against a true default checks that false is really stored and read, not
        // taken as missing.
        QTest::newRow("bool false against default true") << "bool" << QVariant(false) << QVariant(true) << QVariant(false);
        QTest::newRow("negative int") << "int" << QVariant(-17) << QVariant(3) << QVariant(-17);
        QTest::newRow("int minimum") << "int" << QVariant(std::numeric_limits<int>::min()) << QVariant(0)
                                     << QVariant(std::numeric_limits<int>::min());
        // The fraction 0.15 has no exact binary form, so this row checks the double survives the
        // text round trip bit for bit.
        QTest::newRow("fractional double") << "double" << QVariant(0.15) << QVariant(1.0) << QVariant(0.15);
        QTest::newRow("non-ASCII character") << "char" << QVariant(QChar(0x00E9)) << QVariant(QChar('x'))
                                             << QVariant(QChar(0x00E9));
        QTest::newRow("tab character") << "char" << QVariant(QChar('\t')) << QVariant(QChar(',')) << QVariant(QChar('\t'));
        QTest::newRow("unsigned char 255") << "uchar" << QVariant(255u) << QVariant(1u) << QVariant(255u);
        QTest::newRow("unsigned short 65535") << "ushort" << QVariant(65535u) << QVariant(1u) << QVariant(65535u);
        QTest::newRow("unsigned int above int range") << "uint" << QVariant(4000000000u) << QVariant(1u)
                                                      << QVariant(4000000000u);
        QTest::newRow("unsigned 64-bit above 32 bits") << "ulonglong" << QVariant(quint64(1) << 40) << QVariant(quint64(1))
                                                       << QVariant(quint64(1) << 40);
        // QSettings INI text treats an unquoted comma as a list separator, so this row checks
        // plain text with a comma and a semicolon comes back as one string.
        QTest::newRow("text with comma and semicolon") << "string" << QVariant(QStringLiteral("a, b; c"))
                                                       << QVariant(QStringLiteral("d")) << QVariant(QStringLiteral("a, b; c"));
        // QSettings INI uses an @ByteArray( prefix to mark byte arrays, so this row checks that
        // text which only looks like that marker is still read back as text.
        QTest::newRow("text starting with at sign") << "string" << QVariant(QStringLiteral("@ByteArray(x)"))
                                                    << QVariant(QString()) << QVariant(QStringLiteral("@ByteArray(x)"));
        QTest::newRow("empty text against non-empty default") << "string" << QVariant(QString())
                                                              << QVariant(QStringLiteral("default")) << QVariant(QString());
        // The only row where the expected value differs from the stored one. The colour comes back
        // with the same red, green and blue but opaque, so the alpha of 40 is not kept.
        QTest::newRow("colour loses its alpha") << "color" << QVariant(QColor(10, 20, 30, 40))
                                                << QVariant(QColor(Qt::red)) << QVariant(QColor(10, 20, 30));
        QTest::newRow("size of minus ones") << "size" << QVariant(QSize(-1, -1)) << QVariant(QSize(5, 5))
                                            << QVariant(QSize(-1, -1));
        QTest::newRow("fractional size") << "sizef" << QVariant(QSizeF(2.5, 0.15)) << QVariant(QSizeF(1, 1))
                                         << QVariant(QSizeF(2.5, 0.15));
        // Four bytes including a zero and 0xff, written with an explicit length so the embedded
        // zero does not end the literal.
        QTest::newRow("bytes with zeros") << "bytes" << QVariant(QByteArray("a\0b\xff", 4)) << QVariant(QByteArray("d"))
                                          << QVariant(QByteArray("a\0b\xff", 4));
        // Dates are built from GEDCOM-style text. vNoDate is a default-constructed date, used to
        // check that an empty date is stored as such rather than replaced by the 1900 default.
        const QVariant v1980 = QVariant::fromValue(CCmnDate::FromGedcomString(QStringLiteral("01 JAN 1980")));
        const QVariant v1900 = QVariant::fromValue(CCmnDate::FromGedcomString(QStringLiteral("01 JAN 1900")));
        const QVariant vNoDate = QVariant::fromValue(CCmnDate());
        QTest::newRow("day date") << "date" << v1980 << v1900 << v1980;
        QTest::newRow("year-only date") << "date" << QVariant::fromValue(CCmnDate::FromGedcomString(QStringLiteral("1750")))
                                        << v1900 << QVariant::fromValue(CCmnDate::FromGedcomString(QStringLiteral("1750")));
        QTest::newRow("empty date against a default date") << "date" << vNoDate << v1900 << vNoDate;
        // The default here is non-empty, so loading the default instead of the stored empty list
        // would fail. Storing an empty list must therefore be told apart from a missing key.
        QTest::newRow("empty list is not the default list")
            << "stringlist" << QVariant(QStringList()) << QVariant(QStringList{QStringLiteral("d")}) << QVariant(QStringList());
        // The elements contain a comma and an empty string, so they must come back as exactly
        // three elements in order.
        QTest::newRow("list with empty and comma elements")
            << "stringlist" << QVariant(QStringList{QStringLiteral("a,b"), QString(), QStringLiteral("c")})
            << QVariant(QStringList()) << QVariant(QStringList{QStringLiteral("a,b"), QString(), QStringLiteral("c")});
    }

    // Storing and loading again through a fresh settings object gives the value back.
    void roundTrip()
    {
        QFETCH(QString, kind);
        QFETCH(QVariant, value);
        QFETCH(QVariant, defaultValue);
        QFETCH(QVariant, expected);

        {
            // The storing exchange lives in its own block, so it and its QSettings are destroyed,
            // and the file is written, before the second QSettings opens it.
            CCmnPersistExchange px(true, OpenStore());
            ExchangeByKind(px.SubGroup(QStringLiteral("record")), kind, QStringLiteral("key"), value, defaultValue);
        }
        // Starting from the default means an exchange that read nothing would leave the default in
        // place, which the table guarantees differs from the expected value.
        QVariant loaded = defaultValue;
        CCmnPersistExchange px(false, OpenStore());
        ExchangeByKind(px.SubGroup(QStringLiteral("record")), kind, QStringLiteral("key"), loaded, defaultValue);
        QCOMPARE(loaded, expected);
    }

    // Each row is only a kind and a default, because nothing is stored for the asked key.
    void missingKeyGivesDefault_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariant>("defaultValue");

        QTest::newRow("bool") << "bool" << QVariant(true);
        QTest::newRow("int") << "int" << QVariant(42);
        QTest::newRow("double") << "double" << QVariant(1.5);
        QTest::newRow("char") << "char" << QVariant(QChar(';'));
        QTest::newRow("unsigned char") << "uchar" << QVariant(7u);
        QTest::newRow("unsigned int") << "uint" << QVariant(847u);
        QTest::newRow("text") << "string" << QVariant(QStringLiteral("auto"));
        QTest::newRow("colour") << "color" << QVariant(QColor(0x33, 0x44, 0x55));
        QTest::newRow("size") << "size" << QVariant(QSize(18, 8));
        QTest::newRow("fractional size") << "sizef" << QVariant(QSizeF(0.5, 0.5));
        QTest::newRow("bytes") << "bytes" << QVariant(QByteArray("xyz"));
        QTest::newRow("list") << "stringlist" << QVariant(QStringList{QStringLiteral("BIRT"), QStringLiteral("DEAT")});
        QTest::newRow("date") << "date" << QVariant::fromValue(CCmnDate::FromGedcomString(QStringLiteral("01 JAN 1900")));
    }

    void missingKeyGivesDefault()
    {
        QFETCH(QString, kind);
        QFETCH(QVariant, defaultValue);

        // The group holds another key, so only the asked key is missing.
        WriteIniText("[record]\nother=1\n");
        // loaded starts as an invalid QVariant, so each typed branch begins from a zero or empty
        // local. Only the loaded default can make the compare pass.
        QVariant loaded;
        CCmnPersistExchange px(false, OpenStore());
        ExchangeByKind(px.SubGroup(QStringLiteral("record")), kind, QStringLiteral("key"), loaded, defaultValue);
        QCOMPARE(loaded, defaultValue);
    }

    // Each row gives raw lines inside [record] that the matching typed read must reject, falling
    // back to the default. 99999999999 is beyond the int maximum of 2147483647. 256 is one past
    // the unsigned char maximum of 255. 4294967296 is one past the 32-bit maximum. A size is held
    // as width and height subkeys, written key\width in INI text. A list is held as key_count plus
    // entries numbered from key_1.
    void badStoredValueGivesDefault_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("iniText");
        QTest::addColumn<QVariant>("defaultValue");

        QTest::newRow("int that is words") << "int" << QByteArray("key=abc") << QVariant(5);
        QTest::newRow("int with trailing letters") << "int" << QByteArray("key=12px") << QVariant(5);
        QTest::newRow("int beyond int range") << "int" << QByteArray("key=99999999999") << QVariant(5);
        QTest::newRow("bool that is neither") << "bool" << QByteArray("key=maybe") << QVariant(true);
        QTest::newRow("double not a number") << "double" << QByteArray("key=nan") << QVariant(0.5);
        QTest::newRow("double overflowing") << "double" << QByteArray("key=1e999") << QVariant(0.5);
        QTest::newRow("unsigned char of 256") << "uchar" << QByteArray("key=256") << QVariant(3u);
        QTest::newRow("unsigned short negative") << "ushort" << QByteArray("key=-1") << QVariant(3u);
        QTest::newRow("unsigned int beyond 32 bits") << "uint" << QByteArray("key=4294967296") << QVariant(847u);
        QTest::newRow("character of two letters") << "char" << QByteArray("key=xy") << QVariant(QChar(','));
        QTest::newRow("colour name unknown") << "color" << QByteArray("key=notacolour") << QVariant(QColor(Qt::blue));
        QTest::newRow("colour digits not hex") << "color" << QByteArray("key=#zzzzzz") << QVariant(QColor(Qt::blue));
        // Unquoted, the comma makes QSettings read this value as a list, which the string read
        // must not accept.
        QTest::newRow("text split by unquoted comma") << "string" << QByteArray("key=a, b") << QVariant(QStringLiteral("d"));
        // An @Variant( entry whose payload does not decode, as seen by a string read.
        QTest::newRow("text holding a garbled variant") << "string" << QByteArray("key=@Variant(\\0\\0\\x1\\x2garbage)")
                                                        << QVariant(QStringLiteral("d"));
        QTest::newRow("size with a bad width") << "size" << QByteArray("key\\width=wide\nkey\\height=4")
                                               << QVariant(QSize(18, 4));
        // The count says a billion entries but only key_1 exists, so a read that trusted the count
        // would try to build a huge list. The default is expected instead.
        QTest::newRow("list count larger than its entries")
            << "stringlist" << QByteArray("key_count=1000000000\nkey_1=a") << QVariant(QStringList{QStringLiteral("d")});
        QTest::newRow("date text that is no date") << "date" << QByteArray("key=31 FOO 1980")
                                                   << QVariant::fromValue(CCmnDate::FromGedcomString(QStringLiteral("01 JAN 1980")));
        QTest::newRow("list count negative") << "stringlist" << QByteArray("key_count=-3")
                                             << QVariant(QStringList{QStringLiteral("d")});
        QTest::newRow("list count not a number") << "stringlist" << QByteArray("key_count=three\nkey_1=a")
                                                 << QVariant(QStringList{QStringLiteral("d")});
    }

    void badStoredValueGivesDefault()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, iniText);
        QFETCH(QVariant, defaultValue);

        // The group header in front and the newline after place the row's lines inside [record].
        WriteIniText("[record]\n" + iniText + "\n");
        QVariant loaded;
        CCmnPersistExchange px(false, OpenStore());
        ExchangeByKind(px.SubGroup(QStringLiteral("record")), kind, QStringLiteral("key"), loaded, defaultValue);
        QCOMPARE(loaded, defaultValue);
    }

    // The file holds an undecodable variant under key, then an unclosed section header followed by
    // 4096 arbitrary bytes twice. Both an int read and a grouped-hash read on it must still return
    // their defaults.
    void unreadableFileGivesDefaults()
    {
        QByteArray baJunk;
        for (int i = 0; i < 4096; ++i)
            baJunk.append(char((i * 7919 + 13) % 256));
        WriteIniText("[record]\nkey=@Variant(\\xff\\xff\\xff\\xff)\n[" + baJunk + "\n" + baJunk);

        CCmnPersistExchange px(false, OpenStore());
        CCmnPersistExchange pxRecord = px.SubGroup(QStringLiteral("record"));
        int n = 0;
        pxRecord.ExchangeInt(QStringLiteral("key"), n, 9);
        QCOMPARE(n, 9);
        // The grouped hash is read from a data group that the junk leaves unreadable, so it must
        // come back as the empty default.
        TCmnGroupedVariantHash hash;
        pxRecord.ExchangeGroupedVariantHash(QStringLiteral("data"), hash, TCmnGroupedVariantHash());
        QVERIFY(hash.isEmpty());
    }

    // Rows give a chain of SubGroup names, a key and the full slash path where the entry must
    // appear. A group name may itself hold a slash, as in filesettings/3.
    void entryNames_data()
    {
        QTest::addColumn<QStringList>("subGroups");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("entry");

        QTest::newRow("top level") << QStringList() << "firsttimerun" << "firsttimerun";
        QTest::newRow("one group") << QStringList{QStringLiteral("cmnsystemsettings")} << "firsttimerun"
                                   << "cmnsystemsettings/firsttimerun";
        QTest::newRow("nested groups") << QStringList{QStringLiteral("filesettings/3"), QStringLiteral("reports")}
                                       << "name" << "filesettings/3/reports/name";
    }

    // The key lands where its entry name says, as a plain settings key.
    void entryNames()
    {
        QFETCH(QStringList, subGroups);
        QFETCH(QString, key);
        QFETCH(QString, entry);

        CCmnPersistExchange px(true, OpenStore());
        // Each SubGroup call returns an exchange one level deeper, copied back over px, so the
        // chain nests in order.
        for (QString const& strGroup : subGroups)
            px = px.SubGroup(strGroup);
        int n = 12;
        px.ExchangeInt(key, n, 0);
        // Settings gives the shared QSettings. Reading the full path through it shows the exchange
        // wrote a plain key at exactly that path.
        QCOMPARE(px.Settings()->value(entry).toInt(), 12);
        // At top level the group path must not gain a leading slash, which would otherwise change
        // the stored key names.
        QVERIFY(!px.GroupPath().startsWith(QLatin1Char('/')));
    }

    // A subgroup keeps the parent's QSettings object, compared by raw pointer, and its storing
    // flag. Nested group names are joined with a single slash.
    void subGroupSharesTheStore()
    {
        CCmnPersistExchange px(true, OpenStore());
        CCmnPersistExchange pxSub = px.SubGroup(QStringLiteral("a"));
        QCOMPARE(pxSub.Settings().data(), px.Settings().data());
        QVERIFY(pxSub.IsStoring());
        QCOMPARE(pxSub.SubGroup(QStringLiteral("b")).GroupPath(), QStringLiteral("a/b"));
    }

    // The flag decides whether a stored empty string loads as empty or is replaced by the default.
    void emptyMeansDefault_data()
    {
        QTest::addColumn<bool>("emptyMeansDefault");
        QTest::addColumn<QString>("expected");

        QTest::newRow("without the flag empty stays empty") << false << QString();
        QTest::newRow("with the flag empty is the default") << true << "[[dd/]mm/]yyyy";
    }

    void emptyMeansDefault()
    {
        QFETCH(bool, emptyMeansDefault);
        QFETCH(QString, expected);

        QString str;
        // The temporary exchange and its QSettings die at the end of this statement, which writes
        // the empty fmt entry to the file before the load below opens it.
        CCmnPersistExchange(true, OpenStore()).ExchangeString(QStringLiteral("fmt"), str, QString());
        // A default-constructed ECmnPersistFlags holds no flags.
        const ECmnPersistFlags eFlags = emptyMeansDefault ? ECmnPersistFlags(EmptyMeansDefault) : ECmnPersistFlags();
        CCmnPersistExchange(false, OpenStore())
            .ExchangeString(QStringLiteral("fmt"), str, QStringLiteral("[[dd/]mm/]yyyy"), eFlags);
        QCOMPARE(str, expected);
    }

    // Three elements are stored, then one. The second store sets folders_count to 1 and writes
    // folders_1 but leaves folders_2 and folders_3 in the file. The load still returns only {"z"}
    // because it reads just as many entries as the count says.
    void shorterListLeavesOldElements()
    {
        QStringList list{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        CCmnPersistExchange(true, OpenStore()).ExchangeStringList(QStringLiteral("folders"), list, QStringList());
        list = QStringList{QStringLiteral("z")};
        CCmnPersistExchange(true, OpenStore()).ExchangeStringList(QStringLiteral("folders"), list, QStringList());

        QSharedPointer<QSettings> pSettings = OpenStore();
        QCOMPARE(pSettings->value(QStringLiteral("folders_count")).toInt(), 1);
        QCOMPARE(pSettings->value(QStringLiteral("folders_3")).toString(), QStringLiteral("c"));
        QStringList loaded;
        CCmnPersistExchange(false, pSettings).ExchangeStringList(QStringLiteral("folders"), loaded, QStringList());
        QCOMPARE(loaded, QStringList{QStringLiteral("z")});
    }

    // Rows give a value length and the expected number of parts, where 0 means one plain key.
    // Values up to 256 bytes stay plain. Above that they are cut into 256-byte parts, so 257 gives
    // 256 + 1 (two parts) and 1000 gives 256 × 3 + 232 (four parts).
    void multiPartValues_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("parts");

        QTest::newRow("empty value stored plainly") << 0 << 0;
        QTest::newRow("256 bytes stored plainly") << 256 << 0;
        QTest::newRow("257 bytes in two parts") << 257 << 2;
        QTest::newRow("1000 bytes in four parts") << 1000 << 4;
    }

    void multiPartValues()
    {
        QFETCH(int, length);
        QFETCH(int, parts);

        // Byte values cycle through 0 to 250, so the data includes zero bytes.
        QByteArray ba;
        for (int i = 0; i < length; ++i)
            ba.append(char(i % 251));
        TCmnByteArrayHash hash{{QStringLiteral("v"), ba}};
        CCmnPersistExchange(true, OpenStore()).ExchangeMultiPartValues(QStringLiteral("data"), hash, TCmnByteArrayHash());

        QSharedPointer<QSettings> pSettings = OpenStore();
        if (parts == 0)
        {
            // A plain value is stored as data/v, with no part-count key beside it.
            QVERIFY(pSettings->contains(QStringLiteral("data/v")));
            QVERIFY(!pSettings->contains(QStringLiteral("data/v_mpv")));
        }
        else
        {
            // data/v_mpv holds the part count, and the parts are numbered from data/v_mpv_1. The
            // last part holds the remainder, for example 1000 - 3 × 256 = 232 bytes.
            QCOMPARE(pSettings->value(QStringLiteral("data/v_mpv")).toInt(), parts);
            QCOMPARE(pSettings->value(QStringLiteral("data/v_mpv_%1").arg(parts)).toByteArray().size(),
                     length - (parts - 1) * 256);
        }
        TCmnByteArrayHash loaded;
        CCmnPersistExchange(false, pSettings).ExchangeMultiPartValues(QStringLiteral("data"), loaded, TCmnByteArrayHash());
        QCOMPARE(loaded, hash);
    }

    // The first store writes v as three parts (256, 256 and 88 bytes for 600) plus a separate
    // entry gone. Storing a short v without gone must leave only the key v in the group, so the
    // stale parts, their count and gone are all removed.
    void multiPartShrinkRemovesParts()
    {
        TCmnByteArrayHash hash{{QStringLiteral("v"), QByteArray(600, 'x')}, {QStringLiteral("gone"), QByteArray("1")}};
        CCmnPersistExchange(true, OpenStore()).ExchangeMultiPartValues(QStringLiteral("data"), hash, TCmnByteArrayHash());
        hash = TCmnByteArrayHash{{QStringLiteral("v"), QByteArray("short")}};
        CCmnPersistExchange(true, OpenStore()).ExchangeMultiPartValues(QStringLiteral("data"), hash, TCmnByteArrayHash());

        QSharedPointer<QSettings> pSettings = OpenStore();
        pSettings->beginGroup(QStringLiteral("data"));
        QCOMPARE(pSettings->childKeys(), QStringList{QStringLiteral("v")});
    }

    // Rows give raw entries under [data] and the sorted names expected in the loaded hash.
    void multiPartCorruptCounts_data()
    {
        QTest::addColumn<QByteArray>("iniText");
        QTest::addColumn<QStringList>("names");

        // a_mpvx has text after the _mpv marker, so it is neither a count nor a plain value and is
        // loaded under no name.
        QTest::newRow("marker inside a name is not read") << QByteArray("a_mpvx=@ByteArray(1)\nb=@ByteArray(2)")
                                                          << QStringList{QStringLiteral("b")};
        QTest::newRow("huge part count is dropped") << QByteArray("a_mpv=2000000000\na_mpv_1=@ByteArray(1)\nb=@ByteArray(2)")
                                                    << QStringList{QStringLiteral("b")};
        QTest::newRow("part count not a number is dropped") << QByteArray("a_mpv=two\nb=@ByteArray(2)")
                                                            << QStringList{QStringLiteral("b")};
        // A count of 2 with only part 2 present still loads a, with the missing part read as
        // empty.
        QTest::newRow("missing part reads as empty") << QByteArray("a_mpv=2\na_mpv_2=@ByteArray(2)")
                                                     << QStringList{QStringLiteral("a")};
    }

    void multiPartCorruptCounts()
    {
        QFETCH(QByteArray, iniText);
        QFETCH(QStringList, names);

        WriteIniText("[data]\n" + iniText + "\n");
        TCmnByteArrayHash loaded;
        CCmnPersistExchange(false, OpenStore()).ExchangeMultiPartValues(QStringLiteral("data"), loaded, TCmnByteArrayHash());
        // QHash keys come in no set order, so they are sorted before comparing.
        QStringList listKeys = loaded.keys();
        listKeys.sort();
        QCOMPARE(listKeys, names);
    }

    // Storing a second time with drop removed deletes data/drop but keeps the child group
    // data/sub, written directly. Loading into a hash that already holds inmemory keeps that
    // entry, so a load merges into the hash. Loading a group that does not exist replaces the
    // whole hash with the default, dropping inmemory.
    void variantHash()
    {
        TCmnVariantHash hash{{QStringLiteral("keep"), 1}, {QStringLiteral("drop"), QStringLiteral("x")}};
        CCmnPersistExchange(true, OpenStore()).ExchangeVariantHash(QStringLiteral("data"), hash, TCmnVariantHash());
        {
            QSharedPointer<QSettings> pSettings = OpenStore();
            pSettings->setValue(QStringLiteral("data/sub/inner"), 5);
        }
        hash.remove(QStringLiteral("drop"));
        CCmnPersistExchange(true, OpenStore()).ExchangeVariantHash(QStringLiteral("data"), hash, TCmnVariantHash());

        QSharedPointer<QSettings> pSettings = OpenStore();
        QVERIFY(!pSettings->contains(QStringLiteral("data/drop")));
        QVERIFY(pSettings->contains(QStringLiteral("data/sub/inner")));

        TCmnVariantHash loaded{{QStringLiteral("inmemory"), true}};
        CCmnPersistExchange(false, pSettings).ExchangeVariantHash(QStringLiteral("data"), loaded, TCmnVariantHash());
        QCOMPARE(loaded.value(QStringLiteral("keep")).toInt(), 1);
        QVERIFY(loaded.contains(QStringLiteral("inmemory")));
        QVERIFY(!loaded.contains(QStringLiteral("drop")));

        TCmnVariantHash fromMissing{{QStringLiteral("inmemory"), true}};
        const TCmnVariantHash def{{QStringLiteral("d"), 2}};
        CCmnPersistExchange(false, pSettings).ExchangeVariantHash(QStringLiteral("nothere"), fromMissing, def);
        QCOMPARE(fromMissing, def);
    }

    // Group names with slashes, spaces and non-ASCII letters, and inner values of several types,
    // including a 700-byte array, must all survive a store and load unchanged.
    void groupedVariantHash()
    {
        TCmnVariantHash inner{{QStringLiteral("textencoding"), QStringLiteral("UTF-8")},
                              {QStringLiteral("big"), QByteArray(700, 'q')},
                              {QStringLiteral("count"), 3}};
        TCmnGroupedVariantHash hash{{QStringLiteral("/home/ann/Ström family.ged"), inner},
                                    {QStringLiteral("x"), TCmnVariantHash{{QStringLiteral("a"), 1.5}}}};
        CCmnPersistExchange(true, OpenStore()).ExchangeGroupedVariantHash(QStringLiteral("data"), hash,
                                                                          TCmnGroupedVariantHash());
        TCmnGroupedVariantHash loaded;
        CCmnPersistExchange(false, OpenStore()).ExchangeGroupedVariantHash(QStringLiteral("data"), loaded,
                                                                           TCmnGroupedVariantHash());
        QCOMPARE(loaded, hash);
    }

    // The row names show a group is kept as one entry under a hexadecimal key, with a byte-array
    // value holding the group's data. Each row plants one malformed entry of that kind.
    void groupedVariantHashDropsCorruptGroups_data()
    {
        QTest::addColumn<QByteArray>("badEntry");

        QTest::newRow("key that is not hexadecimal") << QByteArray("zz=@ByteArray(\\0\\0\\0\\0)");
        QTest::newRow("stream cut short") << QByteArray("6263=@ByteArray(\\0\\0\\0\\x5\\0)");
        QTest::newRow("stream with trailing bytes") << QByteArray("6263=@ByteArray(\\0\\0\\0\\0\\x1)");
    }

    void groupedVariantHashDropsCorruptGroups()
    {
        QFETCH(QByteArray, badEntry);

        // A good group is stored first. The bad entry is then spliced into the file text just
        // after the [data] header, so loading must drop only the bad entry and return the good
        // group unchanged.
        const TCmnGroupedVariantHash good{{QStringLiteral("ok"), TCmnVariantHash{{QStringLiteral("n"), 1}}}};
        TCmnGroupedVariantHash hash = good;
        CCmnPersistExchange(true, OpenStore()).ExchangeGroupedVariantHash(QStringLiteral("data"), hash,
                                                                          TCmnGroupedVariantHash());
        QFile file(m_strIniPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray baText = file.readAll();
        file.close();
        // This relies on the stored file containing the exact text "[data]\n". If that header were
        // absent, the splice would do nothing and the bad entry would never be tested.
        baText.replace("[data]\n", "[data]\n" + badEntry + "\n");
        WriteIniText(baText);

        TCmnGroupedVariantHash loaded;
        CCmnPersistExchange(false, OpenStore()).ExchangeGroupedVariantHash(QStringLiteral("data"), loaded,
                                                                           TCmnGroupedVariantHash());
        QCOMPARE(loaded, good);
    }

    // The empty value for b must survive. Unlike the variant-hash exchange, this load replaces the
    // in-memory hash, so the stale entry disappears.
    void byteArrayHashCounted()
    {
        TCmnByteArrayHash hash{{QStringLiteral("a"), QByteArray("1")}, {QStringLiteral("b"), QByteArray()}};
        CCmnPersistExchange(true, OpenStore()).ExchangeByteArrayHash(QStringLiteral("h"), hash, TCmnByteArrayHash());
        TCmnByteArrayHash loaded{{QStringLiteral("stale"), QByteArray("x")}};
        CCmnPersistExchange(false, OpenStore()).ExchangeByteArrayHash(QStringLiteral("h"), loaded, TCmnByteArrayHash());
        QCOMPARE(loaded, hash);
    }

    // A null handle opens the user's default store, which tests keep private.
    void nullHandleOpensDefaultStore()
    {
        // Setting an organization and application name points the default QSettings at a store
        // used only by these tests. The exchange built without a settings handle below uses that
        // store.
        QCoreApplication::setOrganizationName(QStringLiteral("KinloomTest"));
        QCoreApplication::setApplicationName(QStringLiteral("persist"));
        {
            CCmnPersistExchange px(true);
            int n = 31;
            px.SubGroup(QStringLiteral("g")).ExchangeInt(QStringLiteral("k"), n, 0);
        }
        int n = 0;
        CCmnPersistExchange(false).SubGroup(QStringLiteral("g")).ExchangeInt(QStringLiteral("k"), n, 0);
        QCOMPARE(n, 31);
        // A plain QSettings sees the value, which shows the handle-less exchange wrote to the
        // default store at g/k.
        QCOMPARE(QSettings().value(QStringLiteral("g/k")).toInt(), 31);
    }
};

// Builds a main that creates a QCoreApplication without a GUI. The moc include is needed because
// the Q_OBJECT test class is declared in this source file.
QTEST_GUILESS_MAIN(TestCmnPersistExchange)
#include "tst_persistexchange.moc"
