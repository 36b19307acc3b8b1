#include "TestSupport.h"
#include "store/LogStore.h"
#include "store/StoreFrame.h"

#include <QtEndian>

#include <zlib.h>
#include <QFileInfo>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

using namespace orvane;
using namespace orvane::store;
using orvane::test::readFile;
using orvane::test::writeFile;

namespace {

// Builds a frame independently of the store's own encoder, as the file layout describes it.
QByteArray frame(const QByteArray& keyField, const QByteArray* value) {
    QByteArray out(4, '\0');
    out += keyField;
    if (value) {
        out += char(4);
        char count[4];
        qToLittleEndian(quint32(value->size()), count);
        out += QByteArray(count, 4) + *value;
    }
    qToLittleEndian(quint32(out.size() + 4), out.data());
    char crc[4];
    qToLittleEndian(quint32(crc32(0, reinterpret_cast<const Bytef*>(out.constData()), uInt(out.size()))),
                    crc);
    return out + QByteArray(crc, 4);
}

QByteArray textFrame(const QString& key, const QString& value) {
    const QByteArray v = value.toUtf8();
    return frame(StoreFrame::textKeyField(key), &v);
}

std::unique_ptr<LogStore> openOk(const QString& dir, const QString& name = QStringLiteral("box")) {
    auto r = LogStore::open(dir, name);
    if (!r.store) qWarning() << r.error;
    return std::move(r.store);
}

}  // namespace

class TestLogStore : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    // Acknowledged writes reach the disk in groups: flush() returns after a sync that covers
    // them, a burst costs one sync rather than one per put, and a flush with nothing new costs none.
    void writesAreSyncedInGroups() {
        auto s = openOk(m_dir->path());
        QVERIFY(s);
        QCOMPARE(s->stats().syncs, quint64(0));
        s->put("a", "1");
        QVERIFY(s->flush());
        const quint64 one = s->stats().syncs;
        QCOMPARE(one, quint64(1));
        for (int i = 0; i < 500; ++i) s->put(QStringLiteral("k%1").arg(i), QStringLiteral("v"));
        QVERIFY(s->flush());
        const quint64 burst = s->stats().syncs - one;
        QVERIFY2(burst >= 1 && burst < 250, qPrintable(QString::number(burst)));
        QVERIFY(s->flush());
        QCOMPARE(s->stats().syncs, one + burst);
        auto reopened = (s.reset(), openOk(m_dir->path()));
        QCOMPARE(*reopened->get("k499"), QStringLiteral("v"));
    }

    void frameBytesAreExact() {
        // 4 length + 1 type + 1 n + 1 key + 1 value type + 4 count + 2 value + 4 crc = 18
        const QByteArray f = textFrame(QStringLiteral("k"), QStringLiteral("ab"));
        QCOMPARE(f.size(), 18);
        QCOMPARE(f.left(14), QByteArray::fromHex("12000000"
                                                 "01"
                                                 "01"
                                                 "6b"
                                                 "04"
                                                 "02000000"
                                                 "6162"));
        const quint32 crc = qFromLittleEndian<quint32>(f.constData() + 14);
        QCOMPARE(crc, StoreFrame::crc32(f.constData(), 14));
        // The IEEE check value.
        QCOMPARE(StoreFrame::crc32("123456789", 9), 0xCBF43926u);
    }

    void writesAppendInCallOrderAndSurviveReopen() {
        {
            auto s = openOk(m_dir->path(), QStringLiteral("Box"));
            QVERIFY(s);
            s->put("a", "1");
            s->put("b", QString::fromUtf8("ü€ \xF0\x9F\x93\xBA"));
            s->put("a", "2");
            QCOMPARE(*s->get("a"), QStringLiteral("2"));  // visible before the disk has it
            QVERIFY(s->flush());
        }
        const QString log = m_dir->filePath("box.olog");
        QVERIFY(!QFileInfo::exists(m_dir->filePath("box.lock")));
        const QByteArray expected = textFrame("a", "1") +
                                    textFrame("b", QString::fromUtf8("ü€ \xF0\x9F\x93\xBA")) +
                                    textFrame("a", "2");
        QCOMPARE(readFile(log), expected);
        auto s = openOk(m_dir->path(), "box");
        QCOMPARE(*s->get("a"), QStringLiteral("2"));
        QCOMPARE(*s->get("b"), QString::fromUtf8("ü€ \xF0\x9F\x93\xBA"));
        const auto st = s->stats();
        QCOMPARE(st.live, 2);
        QCOMPARE(st.dead, 1);
        QCOMPARE(st.bytes, expected.size());
    }

    void utf8ValuesWriteTheSameFramesAsText() {
        const QString text = QString::fromUtf8("ü€ \xF0\x9F\x93\xBA");
        const QByteArray big(300000, 'x');
        {
            auto s = openOk(m_dir->path());
            QVERIFY(s);
            s->put("a", "1");
            QVERIFY(s->putUtf8("b", text.toUtf8()));
            QVERIFY(s->putUtf8("c", big));
            QVERIFY(s->putUtf8("e", QByteArray()));
            s->put("d", "4");
            QCOMPARE(*s->get("b"), text);
            QCOMPARE(*s->getUtf8("c"), big);
            QVERIFY(!s->putUtf8(QString(256, u'k'), "v"));
            QVERIFY(s->flush());
            // Decoded once, the value still reads back the same both ways.
            QCOMPARE(*s->get("c"), QString::fromLatin1(big));
            QCOMPARE(*s->getUtf8("c"), big);
        }
        const QByteArray expected = textFrame("a", "1") + textFrame("b", text) +
                                    textFrame("c", QString::fromLatin1(big)) + textFrame("e", QString()) +
                                    textFrame("d", "4");
        QCOMPARE(readFile(m_dir->filePath("box.olog")), expected);
        auto s = openOk(m_dir->path());
        QCOMPARE(*s->get("b"), text);
        QCOMPARE(*s->getUtf8("c"), big);
        QCOMPARE(*s->get("e"), QString());
        QCOMPARE(s->size(), 5);
    }

    void recovery_data() {
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<bool>("flipChecksum");
        const QByteArray third = textFrame("c", "3");
        QTest::newRow("cut mid-frame") << third.left(third.size() - 3) << false;
        QTest::newRow("three bytes") << QByteArray("\x01\x02\x03", 3) << false;
        QTest::newRow("length below 8") << QByteArray::fromHex("05000000ffffffff") << false;
        QTest::newRow("length past end") << QByteArray::fromHex("ff00000001016b") << false;
        QTest::newRow("checksum of the last frame altered") << third << true;
    }

    void recovery() {
        QFETCH(QByteArray, tail);
        QFETCH(bool, flipChecksum);
        const QByteArray good = textFrame("a", "1") + textFrame("b", "2");
        QByteArray bytes = good + tail;
        if (flipChecksum) bytes[good.size() + textFrame("c", "3").size() - 1] ^= 0x5a;
        const QString log = m_dir->filePath("box.olog");
        QVERIFY(writeFile(log, bytes));
        auto s = openOk(m_dir->path());
        QVERIFY(s);
        QCOMPARE(s->size(), 2);
        QCOMPARE(*s->get("b"), QStringLiteral("2"));
        QVERIFY(!s->get("c"));
        QVERIFY(!s->get("d"));
        QCOMPARE(QFileInfo(log).size(), good.size());
        // Appends continue at the cut.
        s->put("e", "5");
        QVERIFY(s->flush());
        QCOMPARE(readFile(log), good + textFrame("e", "5"));
    }

    // One damaged byte in the middle of a ten-entry store: where the frame's length still leads
    // to a sound frame, only that entry is lost and the file stays as it is; an unreadable length,
    // or a next frame that is damaged too, cuts the file there. The store's category reports it
    // with the byte offsets.
    void damagedFrameIsSkipped_data() {
        QTest::addColumn<int>("frame");   // which of the ten frames is damaged
        QTest::addColumn<int>("offset");  // byte of that frame; negative: from its end
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("nextToo");  // the following frame's checksum too
        QTest::addColumn<bool>("skipped");  // else cut at the damaged frame
        QTest::newRow("checksum") << 3 << -1 << 0x5a << false << true;
        QTest::newRow("value byte") << 3 << 14 << 0x01 << false << true;
        QTest::newRow("value count") << 3 << 9 << 0x01 << false << true;
        QTest::newRow("key byte") << 3 << 7 << 0x20 << false << true;
        QTest::newRow("key type") << 3 << 4 << 0x01 << false << true;
        QTest::newRow("first frame") << 0 << 6 << 0x01 << false << true;
        QTest::newRow("length, low byte") << 3 << 0 << 0x40 << false << false;
        QTest::newRow("length, high byte") << 3 << 3 << 0x80 << false << false;
        QTest::newRow("next frame damaged too") << 3 << -1 << 0x5a << true << false;
    }

    void damagedFrameIsSkipped() {
        QFETCH(int, frame);
        QFETCH(int, offset);
        QFETCH(int, mask);
        QFETCH(bool, nextToo);
        QFETCH(bool, skipped);
        // Frames of different sizes, so a damaged length cannot land on a later frame's start.
        QByteArray bytes;
        QList<qsizetype> starts;
        for (int i = 0; i < 10; ++i) {
            starts << bytes.size();
            bytes += textFrame(QStringLiteral("k%1").arg(i), QString(i + 1, u'v'));
        }
        starts << bytes.size();
        const qsizetype at = offset >= 0 ? starts[frame] + offset : starts[frame + 1] + offset;
        bytes[at] = char(bytes[at] ^ mask);
        if (nextToo) bytes[starts[frame + 2] - 1] = char(bytes[starts[frame + 2] - 1] ^ 0x5a);
        const QString log = m_dir->filePath("box.olog");
        QVERIFY(writeFile(log, bytes));

        static QStringList messages;
        messages.clear();
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
                messages << QLatin1String(context.category) + u' ' + text;
            });
        auto s = openOk(m_dir->path());
        qInstallMessageHandler(previous);
        QVERIFY(s);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith(u"orvane.store Recovering corrupted box."), qPrintable(messages[0]));
        const QString where =
            skipped ? QStringLiteral("skipped the damaged frame at byte %1 (%2 bytes)")
                          .arg(starts[frame])
                          .arg(starts[frame + 1] - starts[frame])
                    : QStringLiteral("cut at byte %1 of %2").arg(starts[frame]).arg(bytes.size());
        QVERIFY2(messages[0].contains(where), qPrintable(messages[0]));

        for (int i = 0; i < 10; ++i) {
            const bool kept = skipped ? i != frame : i < frame;
            QCOMPARE(s->get(QStringLiteral("k%1").arg(i)).has_value(), kept);
        }
        // Skipping leaves the file as it was, the damaged frame counted dead; a cut shortens it.
        QCOMPARE(QFileInfo(log).size(), skipped ? bytes.size() : starts[frame]);
        if (skipped) QCOMPARE(s->stats().dead, 1);
        s->put("new", "1");
        QVERIFY(s->flush());
        s.reset();
        s = openOk(m_dir->path());
        QCOMPARE(s->size(), (skipped ? 9 : frame) + 1);
        QCOMPARE(*s->get("new"), QStringLiteral("1"));
    }

    void readsIntegerKeysAndDeletionFrames() {
        QByteArray bytes;
        const QByteArray seven = QString("seven").toUtf8();
        bytes += frame(StoreFrame::intKeyField(7), &seven);
        bytes += textFrame("gone", "x");
        bytes += frame(StoreFrame::textKeyField("gone"), nullptr);
        bytes += textFrame("kept", "y");
        QVERIFY(writeFile(m_dir->filePath("box.olog"), bytes));
        auto s = openOk(m_dir->path());
        QVERIFY(!s->contains("gone"));
        QCOMPARE(*s->get("kept"), QStringLiteral("y"));
        bool sawInt = false;
        for (const auto& [field, value] : s->entries()) {
            if (StoreFrame::keyFieldToString(field) == QLatin1String("7")) {
                sawInt = true;
                QCOMPARE(*value, QStringLiteral("seven"));
            }
        }
        QVERIFY(sawInt);
        const auto st = s->stats();
        QCOMPARE(st.live, 2);
        QCOMPARE(st.dead, 2);  // the replaced frame and the deletion frame
    }

    void leftoverCompactionFiles() {
        const QString log = m_dir->filePath("box.olog");
        const QString compact = m_dir->filePath("box.ologc");
        // Interrupted before the rename: the log wins, the leftover goes.
        QVERIFY(writeFile(log, textFrame("a", "log")));
        QVERIFY(writeFile(compact, textFrame("a", "compacted")));
        {
            auto s = openOk(m_dir->path());
            QCOMPARE(*s->get("a"), QStringLiteral("log"));
            QVERIFY(!QFileInfo::exists(compact));
        }
        // Only the compaction file: it becomes the log.
        QVERIFY(QFile::remove(log));
        QVERIFY(writeFile(compact, textFrame("a", "compacted")));
        auto s = openOk(m_dir->path());
        QCOMPARE(*s->get("a"), QStringLiteral("compacted"));
        QVERIFY(QFileInfo::exists(log));
        QVERIFY(!QFileInfo::exists(compact));
    }

    void largeValuesAreReadBackFromTheFile_data() {
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QString>("when");
        for (const bool utf8 : {false, true}) {
            const char* how = utf8 ? "UTF-8" : "text";
            QTest::newRow(qPrintable(QStringLiteral("%1, once written").arg(how))) << utf8 << "written";
            QTest::newRow(qPrintable(QStringLiteral("%1, after reopen").arg(how))) << utf8 << "reopened";
            QTest::newRow(qPrintable(QStringLiteral("%1, moved by a compaction").arg(how)))
                << utf8 << "compacted";
            QTest::newRow(qPrintable(QStringLiteral("%1, damaged while closed").arg(how)))
                << utf8 << "damaged";
        }
    }

    // A value of more than a page is kept in memory only until it is on disk: reads take it from
    // the file (wherever a compaction moved it), so a byte damaged there shows as a missing value,
    // never as wrong text, and the other values stay. That holds for damage done while the store
    // was closed too, although opening leaves a large value's checksum to its reads.
    void largeValuesAreReadBackFromTheFile() {
        QFETCH(bool, utf8);
        QFETCH(QString, when);
        const QString large = QStringLiteral("start ") + QString(2500, u'é') + QStringLiteral("✓ end");
        auto s = openOk(m_dir->path());
        // Enough rewrites around it for a compaction (over 60 dead frames) only where asked.
        // (the 62nd write of a key makes 61 dead frames and compacts the log).
        const int before = when == "compacted" ? 40 : 5;
        const int after = when == "compacted" ? 22 : 5;
        for (int i = 0; i < before; ++i) s->put("churn", QString::number(i));
        if (utf8)
            s->putUtf8("large", large.toUtf8());
        else
            s->put("large", large);
        s->put("small", "s");
        for (int i = 0; i < after; ++i) s->put("churn", QString::number(i));
        QVERIFY(s->flush());
        QCOMPARE(s->stats().dead == 0, when == "compacted");
        const auto damage = [&](const QString& path) {
            QFile log(path);
            QVERIFY(log.open(QIODevice::ReadWrite));
            const qint64 at = log.readAll().indexOf(QStringLiteral("✓ end").toUtf8());
            QVERIFY(at > 0);
            QVERIFY(log.seek(at));
            QVERIFY(log.write("!") == 1);
        };
        if (when == "reopened" || when == "damaged") {
            const QString path = s->logPath();
            s.reset();
            if (when == "damaged") damage(path);
            if (QTest::currentTestFailed()) return;
            s = openOk(m_dir->path());
            QVERIFY(s);
        }
        if (when == "damaged") {
            // The key stays (its frame is whole in length and count), its value reads as missing
            // every time, and nothing else is lost.
            QVERIFY(s->contains("large"));
            QVERIFY(!s->get("large"));
            QVERIFY(!s->getUtf8("large"));
            QVERIFY(!s->get("large"));
            QCOMPARE(s->get("small").value_or("missing"), QStringLiteral("s"));
            QCOMPARE(s->get("churn").value_or("missing"), QStringLiteral("4"));
            return;
        }
        QCOMPARE(s->get("large").value_or("missing"), large);
        QCOMPARE(s->getUtf8("large").value_or("missing"), large.toUtf8());
        QCOMPARE(s->get("large").value_or("missing"), large);

        damage(s->logPath());
        if (QTest::currentTestFailed()) return;
        QVERIFY(!s->get("large"));
        QVERIFY(!s->getUtf8("large"));
        QCOMPARE(s->get("small").value_or("missing"), QStringLiteral("s"));
        QVERIFY(s->contains("large"));
    }

    void damagedLargeValueKeepsTheEarlierOne_data() {
        QTest::addColumn<QString>("earlier");  // the key's value before the damaged one
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("then");
        const QString large = QStringLiteral("old ") + QString(3000, u'ö') + QStringLiteral(" old");
        for (const QString& damage : {QStringLiteral("byte"), QStringLiteral("torn")}) {
            for (const QString& then :
                 {QStringLiteral("read"), QStringLiteral("compacted"), QStringLiteral("read, compacted")}) {
                const QString tail = QStringLiteral(", %1, %2").arg(damage, then);
                QTest::newRow(qPrintable(QStringLiteral("large earlier") + tail)) << large << damage << then;
                QTest::newRow(qPrintable(QStringLiteral("small earlier") + tail))
                    << QStringLiteral("small") << damage << then;
            }
        }
        QTest::newRow("no earlier, read") << QString() << "byte"
                                          << "read";
        QTest::newRow("no earlier, compacted") << QString() << "torn"
                                               << "compacted";
    }

    // A large value whose frame is damaged while the store is closed (one byte, or its last pages
    // never written before a power cut) leaves the key its earlier value, as when every checksum
    // was checked at open: reads serve it with one warning, and a compaction copies it instead of
    // the damaged frame. Without an earlier value the key reads as missing, and a compaction drops it.
    void damagedLargeValueKeepsTheEarlierOne() {
        QFETCH(QString, earlier);
        QFETCH(QString, damage);
        QFETCH(QString, then);
        const QString newer = QStringLiteral("new ") + QString(2500, u'é') + QStringLiteral("✓ end");
        auto s = openOk(m_dir->path());
        if (!earlier.isEmpty()) s->put("key", earlier);
        s->put("other", "o");
        s->put("key", newer);
        QVERIFY(s->flush());
        const QString log = s->logPath();
        s.reset();
        QByteArray bytes = readFile(log);
        const qsizetype end = bytes.indexOf(QStringLiteral("✓ end").toUtf8());
        QVERIFY(end > 0);
        if (damage == "byte")
            bytes[end] = '!';
        else
            bytes.replace(end - 2048, 2048, QByteArray(2048, '\0'));
        QVERIFY(writeFile(log, bytes));

        static QStringList warnings;
        warnings.clear();
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
                if (text.contains(u"fails its checksum")) warnings << text;
            });
        s = openOk(m_dir->path());
        QVERIFY(s);
        const std::optional<QString> expected =
            earlier.isEmpty() ? std::nullopt : std::optional<QString>(earlier);
        if (then.startsWith(u"read")) {
            QCOMPARE(s->get("key"), expected);
            QCOMPARE(s->getUtf8("key").value_or("missing"),
                     expected ? expected->toUtf8() : QByteArray("missing"));
            QCOMPARE(s->get("key"), expected);
            if (expected) QCOMPARE(warnings.size(), 1);
        }
        if (then.endsWith(u"compacted")) {
            for (int i = 0; i < 62; ++i) s->put("churn", QString::number(i));
            QVERIFY(s->flush());
            QVERIFY(s->stats().dead < 60);  // compacted on the way
            QCOMPARE(s->get("key"), expected);
            QCOMPARE(s->contains("key"), expected.has_value());
            s.reset();
            QVERIFY(!readFile(log).contains(QStringLiteral("✓ end").toUtf8()));
            s = openOk(m_dir->path());
            QVERIFY(s);
            QCOMPARE(s->get("key"), expected);
        }
        qInstallMessageHandler(previous);
        QCOMPARE(s->get("other").value_or("missing"), QStringLiteral("o"));
    }

    void emptyFileOpensEmpty() {
        QVERIFY(writeFile(m_dir->filePath("box.olog"), {}));
        auto s = openOk(m_dir->path());
        QVERIFY(s);
        QCOMPARE(s->size(), 0);
    }

    void compactionAfterSixtyOneDeadFrames() {
        auto s = openOk(m_dir->path());
        for (int i = 0; i < 61; ++i) s->put("only", QString::number(i));
        QVERIFY(s->flush());
        QCOMPARE(s->stats().dead, 60);  // not above 60 yet
        s->put("only", "last");
        QVERIFY(s->flush());
        const auto st = s->stats();
        QCOMPARE(st.dead, 0);
        QCOMPARE(st.live, 1);
        QCOMPARE(readFile(m_dir->filePath("box.olog")), textFrame("only", "last"));
        s->put("other", "o");
        QVERIFY(s->flush());
        s.reset();
        auto again = openOk(m_dir->path());
        QCOMPARE(*again->get("only"), QStringLiteral("last"));
        QCOMPARE(*again->get("other"), QStringLiteral("o"));
    }

    // Compaction runs once more than 60 frames are dead and the dead frames are over 15 % of the
    // live keys: with many keys the ratio decides, and deletions count as dead twice.
    void compactionRatioWithManyKeys_data() {
        QTest::addColumn<int>("keys");
        QTest::addColumn<int>("rewrites");
        QTest::addColumn<int>("removals");
        QTest::addColumn<bool>("compacted");
        QTest::newRow("100 keys, 61 dead") << 100 << 61 << 0 << true;
        QTest::newRow("400 keys, 60 dead") << 400 << 60 << 0 << false;
        QTest::newRow("400 keys, 61 dead: 15.25 %") << 400 << 61 << 0 << true;
        QTest::newRow("500 keys, 75 dead: exactly 15 %") << 500 << 75 << 0 << false;
        QTest::newRow("500 keys, 76 dead") << 500 << 76 << 0 << true;
        QTest::newRow("1000 keys, 150 dead: exactly 15 %") << 1000 << 150 << 0 << false;
        QTest::newRow("1000 keys, 151 dead") << 1000 << 151 << 0 << true;
        QTest::newRow("400 keys, 30 removed: 60 dead") << 400 << 0 << 30 << false;
        QTest::newRow("400 keys, 31 removed: 62 dead of 369") << 400 << 0 << 31 << true;
        QTest::newRow("500 keys, 34 removed: 68 dead of 466") << 500 << 0 << 34 << false;
        QTest::newRow("500 keys, 35 removed: 70 dead of 465") << 500 << 0 << 35 << true;
    }
    void compactionRatioWithManyKeys() {
        QFETCH(int, keys);
        QFETCH(int, rewrites);
        QFETCH(int, removals);
        QFETCH(bool, compacted);
        auto s = openOk(m_dir->path());
        QList<QPair<QString, QString>> all;
        for (int i = 0; i < keys; ++i)
            all.append({QStringLiteral("k%1").arg(i), QStringLiteral("v%1").arg(i)});
        QVERIFY(s->putAll(all));  // one write: no dead frames yet
        for (int i = 0; i < rewrites; ++i)
            QVERIFY(s->put(QStringLiteral("k%1").arg(i), QStringLiteral("w%1").arg(i)));
        for (int i = 0; i < removals; ++i) QVERIFY(s->remove(QStringLiteral("k%1").arg(keys - 1 - i)));
        QVERIFY(s->flush());
        const int dead = rewrites + 2 * removals;
        QCOMPARE(s->stats().live, qint64(keys - removals));
        QCOMPARE(s->stats().dead, compacted ? 0 : qint64(dead));
        // The file holds exactly the live frames after a compaction, and every frame before it.
        QByteArray liveFrames;
        for (int i = 0; i < keys - removals; ++i)
            liveFrames += textFrame(QStringLiteral("k%1").arg(i),
                                    (i < rewrites ? QStringLiteral("w%1") : QStringLiteral("v%1")).arg(i));
        const QByteArray file = readFile(m_dir->filePath("box.olog"));
        if (compacted)
            QCOMPARE(file.size(), liveFrames.size());
        else
            QVERIFY(file.size() > liveFrames.size());
        s.reset();
        auto again = openOk(m_dir->path());
        QCOMPARE(again->size(), qsizetype(keys - removals));
        QCOMPARE(*again->get("k0"), rewrites ? QStringLiteral("w0") : QStringLiteral("v0"));
        QCOMPARE(again->stats().dead, compacted ? 0 : qint64(dead));
    }

    void clearEmptiesFileAndIndex() {
        auto s = openOk(m_dir->path());
        s->put("a", "1");
        s->clear();
        QVERIFY(!s->get("a"));
        s->put("b", "2");
        QVERIFY(s->flush());
        QCOMPARE(readFile(m_dir->filePath("box.olog")), textFrame("b", "2"));
    }

    void removeWritesDeletionFrame() {
        auto s = openOk(m_dir->path());
        s->put("a", "1");
        QVERIFY(s->remove("a"));
        QVERIFY(!s->get("a"));
        QVERIFY(s->flush());
        s.reset();
        QVERIFY(!openOk(m_dir->path())->get("a"));
    }

    void keyOver255BytesIsRefused() {
        auto s = openOk(m_dir->path());
        QVERIFY(!s->put(QString(256, u'k'), "v"));
        QVERIFY(s->put(QString(255, u'k'), "v"));
    }

    void secondOpenIsRefusedWhileOpen() {
        auto first = openOk(m_dir->path());
        QVERIFY(first);
        first->put("a", "1");
        auto second = LogStore::open(m_dir->path(), "box");
        QVERIFY(!second.store);
        QVERIFY2(second.error.contains("already open"), qPrintable(second.error));
        QVERIFY(first->flush());
        QCOMPARE(readFile(m_dir->filePath("box.olog")), textFrame("a", "1"));
        first.reset();
        QVERIFY(openOk(m_dir->path()));
    }

    void failedWriteRestoresIndex() {
        auto s = openOk(m_dir->path());
        s->put("a", "old");
        s->put("keep", "k");
        QVERIFY(s->flush());
        const qint64 before = QFileInfo(m_dir->filePath("box.olog")).size();
        QString reported;
        s->setErrorHandler([&](const QString& m) { reported = m; });

        // Let the file grow by a few bytes only: the next large write fails half-way.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit tight = old;
        tight.rlim_cur = rlim_t(before + 28);  // room for the 18-byte frame of "b", not more
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &tight), 0);
        s->put("a", QString(4096, u'x'));
        s->put("b", "new");  // fits under the limit on its own
        s->remove("keep");   // its 14-byte deletion frame no longer fits
        const bool ok = s->flush();
        setrlimit(RLIMIT_FSIZE, &old);

        QVERIFY(!ok);
        QVERIFY(!reported.isEmpty());
        QCOMPARE(*s->get("a"), QStringLiteral("old"));
        QCOMPARE(*s->get("b"), QStringLiteral("new"));
        QCOMPARE(*s->get("keep"), QStringLiteral("k"));
        s.reset();
        auto again = openOk(m_dir->path());
        QCOMPARE(*again->get("a"), QStringLiteral("old"));
        QCOMPARE(*again->get("b"), QStringLiteral("new"));
        QCOMPARE(*again->get("keep"), QStringLiteral("k"));
    }

    void failedUtf8WriteRestoresIndex() {
        auto s = openOk(m_dir->path());
        s->put("a", "old");
        QVERIFY(s->flush());
        const qint64 before = QFileInfo(m_dir->filePath("box.olog")).size();
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit tight = old;
        tight.rlim_cur = rlim_t(before + 100);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &tight), 0);
        s->putUtf8("a", QByteArray(4096, 'x'));
        const bool ok = s->flush();
        setrlimit(RLIMIT_FSIZE, &old);
        QVERIFY(!ok);
        QCOMPARE(*s->getUtf8("a"), QByteArray("old"));
        s.reset();
        QCOMPARE(QFileInfo(m_dir->filePath("box.olog")).size(), before);
        QCOMPARE(*openOk(m_dir->path())->get("a"), QStringLiteral("old"));
    }

    void killedWriterLosesAtMostTheWriteInFlight() {
        int pipeFds[2];
        QCOMPARE(::pipe(pipeFds), 0);
        const QString dir = m_dir->path();
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeFds[0]);
            auto r = LogStore::open(dir, "box");
            if (!r.store) ::_exit(3);
            const QString big(20000, u'v');
            for (int i = 0;; ++i) {
                r.store->put(QStringLiteral("k%1").arg(i % 50), big + QString::number(i));
                if (r.store->flush()) {
                    const int done = i;
                    if (::write(pipeFds[1], &done, sizeof done) != sizeof done) ::_exit(4);
                }
            }
        }
        ::close(pipeFds[1]);
        int last = -1, value = 0;
        while (last < 400 && ::read(pipeFds[0], &value, sizeof value) == sizeof value) last = value;
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        while (::read(pipeFds[0], &value, sizeof value) == sizeof value) last = value;
        ::close(pipeFds[0]);
        QVERIFY(last >= 400);

        auto s = openOk(dir);
        QVERIFY(s);
        const QString big(20000, u'v');
        // Every write confirmed before the kill is there, with its latest confirmed value or a newer one.
        for (int k = 0; k < 50; ++k) {
            const auto v = s->get(QStringLiteral("k%1").arg(k));
            QVERIFY(v);
            QVERIFY(v->startsWith(big));
            const int written = v->mid(big.size()).toInt();
            int latestConfirmed = last - ((last - k) % 50 + 50) % 50;
            QVERIFY2(written >= latestConfirmed,
                     qPrintable(QStringLiteral("k%1: %2 < %3").arg(k).arg(written).arg(latestConfirmed)));
        }
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestLogStore)
#include "tst_logstore.moc"
