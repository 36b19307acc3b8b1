// Arbitrary bytes as a store's .olog file (now and then as the .ologc a compaction leaves). The
// frame reader must agree with what the store keeps: the sound frames from the start (a large
// value's frame judged by its length and value count, its checksum left to the read), past any
// damaged frame whose length leads to a sound one, the rest cut off at the first frame that is
// neither. Frames the reader accepts encode back to the same bytes. The store
// always opens, reads back the same after a reopen, and a write and a removal after recovery
// survive the next reopen with everything else unchanged.
#include "FuzzCheck.h"
#include "store/LogStore.h"
#include "store/StoreFrame.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>

using namespace orvane::store;
using orvane::fuzz::check;

namespace {

using Entries = std::map<QByteArray, std::optional<QString>>;

QTemporaryDir* folder;

Entries read(const LogStore& store) {
    Entries out;
    for (const auto& [key, value] : store.entries()) out[key] = value;
    return out;
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::unique_ptr<LogStore> openStore() {
    auto opened = LogStore::open(folder->path(), QStringLiteral("fz"));
    check(opened.store != nullptr, "the store did not open");
    return std::move(opened.store);
}

// Where the store cuts the file; each frame it keeps, written again, must give its own bytes.
qsizetype keptEnd(const QByteArray& data) {
    qsizetype pos = 0;
    std::vector<char> buffer;
    while (pos < data.size()) {
        // As the store reads at open: a large value's checksum is left for its read-back.
        const auto frame =
            StoreFrame::parse(data.constData() + pos, data.size() - pos, LogStore::kLargeValue);
        if (!frame) {
            // A damaged frame is passed over when its length is readable and leads to a sound frame.
            const qsizetype left = data.size() - pos;
            const quint32 length = left >= 4 ? qFromLittleEndian<quint32>(data.constData() + pos) : 0;
            if (length < 8 || qsizetype(length) >= left ||
                !StoreFrame::parse(data.constData() + pos + length, left - length))
                break;
            pos += length;
            continue;
        }
        check(frame->length >= 8 && qsizetype(frame->length) <= data.size() - pos, "frame outside the data");
        const char* value = data.constData() + pos + frame->valueOffset;
        std::optional<QString> text;
        // An unchecked frame may be damaged inside: it reads as the key's earlier value (or as
        // missing), and is kept as it is.
        const bool intact = frame->checked || StoreFrame::parse(data.constData() + pos, frame->length);
        if (frame->valueSize > 0 && intact) {
            text = StoreFrame::decodeTextValue(value, frame->valueSize);
            // Only text that survives UTF-16 unchanged can be written back byte for byte.
            if (text && text->toUtf8() != QByteArray(value + 5, frame->valueSize - 5)) text.reset();
        }
        if ((frame->valueSize == 0 && intact) || text) {
            const QString* v = text ? &*text : nullptr;
            buffer.resize(size_t(StoreFrame::maxFrameSize(frame->keyField, v)));
            const char* end = StoreFrame::write(buffer.data(), frame->keyField, v);
            check(QByteArray(buffer.data(), end - buffer.data()) == data.mid(pos, frame->length),
                  "a frame written again differs from the one read");
        }
        pos += frame->length;
    }
    return pos;
}

// Text keys whose bytes survive the way callers name them.
std::optional<QString> callerKey(const QByteArray& field) {
    if (field.isEmpty() || quint8(field[0]) != StoreFrame::kTextKey) return std::nullopt;
    const QString key = StoreFrame::keyFieldToString(field);
    if (StoreFrame::textKeyField(key) != field) return std::nullopt;
    return key;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Memory-backed when there is one: the store syncs on every flush.
    const QString base =
        QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    folder = new QTemporaryDir(base + QStringLiteral("/store_fuzz-XXXXXX"));
    return folder->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString log = folder->filePath(QStringLiteral("fz.olog"));
    const QString compacted = log + u'c';
    QFile::remove(log);
    QFile::remove(compacted);
    {
        // Now and then as a compaction's result that was not yet renamed: it must be taken over.
        QFile f(size % 4 == 3 ? compacted : log);
        check(f.open(QIODevice::WriteOnly) && f.write(input) == input.size(), "cannot write the input");
    }

    const qsizetype sound = keptEnd(input);
    Entries before;
    std::optional<QString> removed;
    {
        auto store = openStore();
        check(fileBytes(log) == input.left(sound), "recovery kept something else than the sound frames");
        before = read(*store);
        for (const auto& [field, value] : before) {
            const auto key = callerKey(field);
            if (!key) continue;
            check(store->get(*key) == value, "get differs from entries");
            const auto utf8 = store->getUtf8(*key);
            check(utf8.has_value() == value.has_value(), "getUtf8 and get disagree on a value");
            if (utf8) check(QString::fromUtf8(*utf8) == *value, "getUtf8 differs from get");
            if (!removed) removed = key;
        }
    }
    {
        auto store = openStore();
        check(read(*store) == before, "a reopen reads something else");
        check(fileBytes(log) == input.left(sound), "a reopen changed the file");
        const QString probe = QStringLiteral("fuzz-probe \u00e9\U0001F600");
        check(store->put(QStringLiteral("probe"), probe), "put refused");
        if (removed) check(store->remove(*removed), "remove refused");
        check(store->flush(), "flush failed");
        before[StoreFrame::textKeyField(QStringLiteral("probe"))] = probe;
        if (removed) before.erase(StoreFrame::textKeyField(*removed));
    }
    {
        auto store = openStore();
        check(read(*store) == before, "writes after recovery did not survive a reopen");
    }
    return 0;
}
