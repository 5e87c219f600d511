/*
 * Tests UsbExport, which writes every program to a file on a removable volume instead of a port.
 * compose builds the file text: an 8-character header and an optional screen-settings frame come
 * first. Then, for each program, come its index and data frames as upper-case hex with no line
 * breaks, followed by a raw 530-byte transfer-load record. transdata_usb writes that text to
 * qelto/qelto.zv under the chosen volume, creating the folder, and must throw Error without
 * leaving a file when the folder cannot be made or the disk fills. A Rig holds blank programs, a
 * ProgramPreparation and default address selectors.
 */
#include "link/frames.h"
#include "link/usbexport.h"
#include "model/error.h"
#include "model/gbk.h"
#include "support/blankprograms.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace lumetra;

namespace {

struct Rig
{
    Workspace ws;
    ProgramPreparation preparation;
    AddressSelectors selectors;

    // programs of one zone of one screen without a file.
    Rig(int width, int height, int colorType, int programs)
    {
        lumetra::test::fillBlankPrograms(ws, width, height, colorType, programs);
    }

    // Builds a fresh exporter on each call, so no state carries over between composes.
    QByteArray compose(const UsbExportOptions &options = {})
    {
        UsbExport exporter(ws, preparation, selectors);
        return exporter.compose(options);
    }
};

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // An unreadable or absent file reads as an empty array, so a failed write shows up as a
    // mismatch rather than an error.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestUsbExport : public QObject
{
    Q_OBJECT

private slots:
    void header_data()
    {
        QTest::addColumn<bool>("border");
        QTest::addColumn<bool>("clock");
        QTest::addColumn<int>("settings");
        QTest::addColumn<QByteArray>("expected");
        // Each row passes the border, clock and settings flags through to header, and the
        // 8-character result is compared whole.
        QTest::newRow("border only") << true << false << 0 << QByteArray("01023130");
        QTest::newRow("clock only") << false << true << 0 << QByteArray("01023530");
        QTest::newRow("both") << true << true << 1 << QByteArray("01023631");
        QTest::newRow("neither") << false << false << 0 << QByteArray("01023030");
    }
    void header()
    {
        QFETCH(bool, border);
        QFETCH(bool, clock);
        QFETCH(int, settings);
        QFETCH(QByteArray, expected);
        Rig rig(64, 16, 0, 2);
        rig.ws.display().UsbCarriesSettings = settings;
        QCOMPARE(UsbExport::header(rig.ws.display(), rig.selectors, border, clock), expected);
    }

    void singleColourProgramLayout()
    {
        Rig rig(64, 16, 0, 1);
        const QByteArray file = rig.compose();
        // The 8-character header, the 252-byte index as 504 hex characters, one 530-byte data
        // frame as 1060 hex characters, then the 530 raw bytes of the transfer-load record.
        QCOMPARE(file.size(), 8 + 504 + 1060 + 530);
        // Without the settings the index follows the header directly.
        QCOMPARE(QByteArray::fromHex(file.mid(8, 504)), programIndexFrame(rig.ws.display(), 0, rig.selectors));
        const QByteArray data = QByteArray::fromHex(file.mid(8 + 504, 1060));
        // 64 × 16 single colour is 128 bytes, so there is one data frame, program 1 block 2,
        // padded to 512 zero bytes.
        QCOMPARE(data, programDataFrame({}, 1, 2, QByteArray(512, '\0')));
        QCOMPARE(file.mid(8 + 504, 1060), file.mid(8 + 504, 1060).toUpper());
        QVERIFY(!file.contains('\n') && !file.contains('\r'));
        // Final value 3, one past the single block 2, as in the serial send.
        QCOMPARE(file.right(530), UsbExport::transferLoadRecord(1, 3));
    }

    void transferLoadRecordIsRaw()
    {
        const QByteArray r = UsbExport::transferLoadRecord(2, 4);
        // 8 filler bytes, then the program and the final value, 255 filler bytes and 265 bytes of
        // a second filler: 8 + 2 + 255 + 265 = 530.
        QCOMPARE(r.size(), 530);
        QCOMPARE(r.left(8), QByteArray(8, char(0xFC)));
        QCOMPARE(int(r[8]), 2);
        QCOMPARE(int(r[9]), 4);
        QCOMPARE(r.mid(10, 255), QByteArray(255, char(0xFC)));
        QCOMPARE(r.mid(265), QByteArray(265, char(0x97)));
    }

    void settingsFrameFollowsTheHeader()
    {
        Rig rig(64, 16, 0, 1);
        DisplayRecord &d = rig.ws.display();
        d.UsbCarriesSettings = 1;
        d.PowerOnHour = 6;
        // Differs from the record's 6 so the check can tell which source the exported frame takes.
        rig.ws.WorkingSettings.PowerOnHour = 9; // the disk takes the record's
        const QByteArray file = rig.compose();
        // The settings frame is 47 bytes, 94 hex characters, placed right after the 8-character
        // header.
        const QByteArray frame = QByteArray::fromHex(file.mid(8, 94));
        QCOMPARE(frame, screenSetFrame(screenParameterBlock(d, d, ParameterBlockVariant::Usb)));
        QCOMPARE(int(uint8_t(frame[8 + 17])), 6);
        QCOMPARE(frame.mid(8 + 28, 3), QByteArray("\x30\xFF\xFF"));
        // The program index starts right after the settings frame.
        QVERIFY(file.mid(8 + 94).startsWith("534E44444154FE"));
    }

    void clockInEveryIndex()
    {
        Rig rig(64, 16, 1, 2);
        UsbExportOptions options;
        options.clock = true;
        options.clockDate = QDate(2009, 5, 7);
        options.clockTime = QTime(16, 0, 0);
        const QByteArray file = rig.compose(options);
        // Each program takes 504 + 1060 + 530 = 2094 characters, so program k's index starts at 8
        // + 2094 × k.
        const qsizetype programLength = 504 + 1060 + 530;
        for (int k = 0; k < 2; ++k) {
            const QByteArray index = file.mid(8 + k * programLength, 504);
            // Hex offsets are twice byte offsets: bytes 244 to 250 of every index hold the clock
            // value, and byte 251, the last of 252, is 1 when the clock is on.
            QCOMPARE(index.mid(2 * 244, 14), QByteArray("09050704100000"));
            QCOMPARE(index.mid(2 * 251, 2), QByteArray("01"));
        }
    }

    void writesTheFileAndCreatesTheFolder()
    {
        QTemporaryDir disk;
        Rig rig(64, 16, 0, 1);
        UsbExport exporter(rig.ws, rig.preparation, rig.selectors);
        UsbExportOptions options;
        options.volume = disk.path();
        const QString path = exporter.transdata_usb(options);
        // The file lands in the qelto folder under the volume, which is created if absent.
        QCOMPARE(path, disk.filePath(QStringLiteral("qelto/qelto.zv")));
        QCOMPARE(readAll(path), rig.compose());
        // Only the final file remains, with no temporary file beside it.
        QCOMPARE(QDir(disk.filePath(QStringLiteral("qelto"))).entryList(QDir::Files),
                 QStringList{QStringLiteral("qelto.zv")});
    }

    void volumeUnderAPlainFileFails()
    {
        QTemporaryDir dir;
        const QString plain = dir.filePath(QStringLiteral("plain"));
        QFile f(plain);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        Rig rig(64, 16, 0, 1);
        UsbExport exporter(rig.ws, rig.preparation, rig.selectors);
        UsbExportOptions options;
        options.volume = plain;
        // The volume is a regular file, so the folder beneath it cannot be made and Error is
        // thrown.
        QVERIFY_THROWS_EXCEPTION(Error, exporter.transdata_usb(options));
        QVERIFY(!QFileInfo::exists(plain + QStringLiteral("/qelto/qelto.zv")));
    }

    void fullDiskLeavesNoHalfFile()
    {
        QTemporaryDir disk;
        const QString path = disk.filePath(QStringLiteral("qelto/qelto.zv"));
        Rig rig(64, 16, 0, 4);
        // A file-size limit in a child stands in for a full stick.
        const pid_t child = fork();
        if (child == 0) {
            // With SIGXFSZ ignored, writing past the limit fails with an error instead of killing
            // the child.
            signal(SIGXFSZ, SIG_IGN);
            // 1024 bytes is far below four programs of 2094 characters each.
            rlimit limit{1024, 1024};
            setrlimit(RLIMIT_FSIZE, &limit);
            int code = 3;
            try {
                UsbExport exporter(rig.ws, rig.preparation, rig.selectors);
                UsbExportOptions options;
                options.volume = disk.path();
                exporter.transdata_usb(options);
                // Reaching here means the write succeeded despite the limit; exit status 1 fails
                // the parent's check.
                code = 1;
            } catch (const Error &) {
                code = 0;
            }
            // _exit ends the child without running exit handlers inherited from the parent.
            _exit(code);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        // Exit status 0 means Error was thrown, and no file of that name may exist.
        QVERIFY(!QFileInfo::exists(path));
        // No temporary file is left for the card to find either.
        QVERIFY(QDir(disk.filePath(QStringLiteral("qelto"))).entryList(QDir::Files).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestUsbExport)
#include "tst_usbexport.moc"
