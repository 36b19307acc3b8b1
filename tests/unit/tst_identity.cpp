/*
 * Checks how the device identity is derived and kept. parseGetmac turns a captured getmac listing
 * into a colon-separated MAC, and pickInterface applies the selection rule to interface records.
 * UtilRepository::getDeviceId makes an id once, stores it in core storage, and afterwards reads
 * the stored value back into AppConstants::DEVICE_ID. The storage slot needs test-mode standard
 * paths and a temporary LOCAL_DATA_PATH set before initCoreStorage. It also needs the repository
 * registered in ServiceRegistry before the UtilRepository is built.
 */
#include "TestSupport.h"
#include "platform/DeviceIdentity.h"
#include "platform/PlatformInfo.h"
#include "repositories/storage/StorageKeys.h"
#include "repositories/storage/StorageRepository.h"
#include "repositories/util/UtilRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/utils/AppConstants.h"

#include <QCoro/QCoroTask>

using namespace orvane;

namespace {
// Captured `getmac` listings (columns are separated by runs of spaces).
const char* kHeader =
    "\r\nPhysical Address    Transport Name\r\n"
    "=================== ==========================================================\r\n";
}  // namespace

class TestIdentity : public QObject {
    Q_OBJECT

private slots:
    void getmacListing_data() {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("mac");
        // The scan keeps the last connected adapter and turns dashes into colons, so of the two
        // listed, 8C-16-45-AA-BB-CC is the result.
        QTest::newRow("two adapters: the last wins")
            << QString(kHeader) +
                   "00-15-5D-01-02-03   \\Device\\Tcpip_{11111111-2222-3333-4444-555555555555}\r\n"
                   "8C-16-45-AA-BB-CC   \\Device\\Tcpip_{66666666-7777-8888-9999-000000000000}\r\n"
            << "8C:16:45:AA:BB:CC";
        // A "Media disconnected" line is not a candidate, so the earlier connected adapter stays
        // the answer.
        QTest::newRow("disconnected one skipped") << QString(kHeader) +
                                                         "8C-16-45-AA-BB-CC   \\Device\\Tcpip_{6666}\r\n"
                                                         "0A-00-27-00-00-0D   Media disconnected\r\n"
                                                  << "8C:16:45:AA:BB:CC";
        // A line with only an address stops the scan, so the third adapter is never read and the
        // first one is returned.
        QTest::newRow("line without a second field ends the scan")
            << QString(kHeader) +
                   "00-15-5D-01-02-03   \\Device\\Tcpip_{1111}\r\n"
                   "0A-00-27-00-00-0D\r\n"
                   "8C-16-45-AA-BB-CC   \\Device\\Tcpip_{6666}\r\n"
            << "00:15:5D:01:02:03";
        // With no connected adapter, or no output at all, parseGetmac yields nothing, and value_or
        // turns that into an empty string.
        QTest::newRow("only disconnected") << QString(kHeader) + "0A-00-27-00-00-0D   Media disconnected\r\n"
                                           << "";
        QTest::newRow("empty output") << ""
                                      << "";
        // "Disabled" in the address column is never taken as a MAC.
        QTest::newRow("disabled adapter") << QString(kHeader) + "Disabled            Disconnected\r\n"
                                          << "";
    }
    void getmacListing() {
        QFETCH(QString, output);
        QFETCH(QString, mac);
        QCOMPARE(DeviceIdentity::parseGetmac(output).value_or(QString()), mac);
    }

    // Of five records, only the second is expected to qualify. The others differ from it in the
    // address (empty or all zeros) or in one of the two flags. A list with no qualifying record
    // gives nullopt.
    void interfacesUseTheSameRule() {
        using I = DeviceIdentity::Interface;
        QCOMPARE(DeviceIdentity::pickInterface({I{"00:00:00:00:00:00", true, true},
                                                I{"52:54:00:12:34:56", true, false},
                                                I{"aa:bb:cc:dd:ee:ff", false, false}, I{"", true, false},
                                                I{"00:00:00:00:00:00", true, false}}),
                 std::optional<QString>("52:54:00:12:34:56"));
        QCOMPARE(DeviceIdentity::pickInterface({I{"00:00:00:00:00:00", true, true}}), std::nullopt);
    }

    void deviceIdIsMadeOnceAndKept() {
        // Test mode points QStandardPaths at test locations, so the run does not write into the
        // user's real data folders.
        QStandardPaths::setTestModeEnabled(true);
        QTemporaryDir dir;
        AppConstants::LOCAL_DATA_PATH = dir.path();
        auto storage = std::make_shared<StorageRepository>();
        QVERIFY(QCoro::waitFor(storage->initCoreStorage()).ok);
        ServiceRegistry::instance().registerInstance(storage);
        UtilRepository util;

        QVERIFY(QCoro::waitFor(util.getDeviceId()));
        const QString made = AppConstants::DEVICE_ID;
        QVERIFY(made.startsWith("orvane_"));
        // "orvane_" is seven characters, so a size above 7 proves something was generated after
        // the prefix.
        QVERIFY(made.size() > 7);
        QCOMPARE(storage->getCoreData(StorageKeys::deviceId), made);

        // Overwriting the stored id shows that a later call takes the stored value instead of
        // making a new one.
        storage->saveCoreData(StorageKeys::deviceId, "orvane_stored");
        QVERIFY(QCoro::waitFor(util.getDeviceId()));
        QCOMPARE(AppConstants::DEVICE_ID, QStringLiteral("orvane_stored"));
    }

    // Expects appType() to report "Linux" on the platform the tests run on.
    void platformWord() { QCOMPARE(PlatformInfo::appType(), QStringLiteral("Linux")); }
};

QTEST_GUILESS_MAIN(TestIdentity)
#include "tst_identity.moc"
