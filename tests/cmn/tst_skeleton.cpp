/*
 * Checks that the environment sets XDG_CONFIG_HOME and selects Qt's offscreen platform plugin.
 */
#include <QtTest>

class TestSkeleton : public QObject
{
    Q_OBJECT
private slots:
    void environmentIsPrivate()
    {
        QVERIFY(!qgetenv("XDG_CONFIG_HOME").isEmpty());
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("offscreen"));
    }
};

QTEST_MAIN(TestSkeleton)
#include "tst_skeleton.moc"
