/*
 * Implements the store, envelope and i18n command groups. Each checks its argument list and
 * returns usage() on a malformed call, then does one job and writes one line to stdout, with
 * problems going to stderr through err(). Exit codes follow one scheme: 0 on success, 1 when a
 * value is missing or an operation fails, and 2 for usage or when the store or environment cannot
 * be opened.
 */
#include "CliCommands.h"

#include "l10n/AppLocalizations.h"
#include "repositories/data_encode/DataEncodeRepository.h"
#include "shared/config/EnvFile.h"
#include "shared/config/Environment.h"
#include "shared/utils/AppConstants.h"
#include "store/LogStore.h"
#include "store/StoreFrame.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace orvane::cli {

namespace {

// Flushed at once, so each answer reaches a pipe before the command returns.
void out(const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

void err(const QString& text) {
    std::fprintf(stderr, "orvane-cli: %s\n", qPrintable(text));
}

QByteArray readStdin() {
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) return {};
    return in.readAll();
}

// Pulls "--name value" out of args.
QString takeOption(QStringList& args, const QString& name) {
    // Gives an empty string when the name is absent or is the last argument. When found, the name
    // and its value are both removed, so only positional arguments stay behind.
    const qsizetype i = args.indexOf(name);
    if (i < 0 || i + 1 >= args.size()) return {};
    const QString value = args.at(i + 1);
    args.remove(i, 2);
    return value;
}

}  // namespace

int storeCommand(const QStringList& arguments) {
    QStringList args = arguments;
    if (args.isEmpty()) return usage();
    const QString action = args.takeFirst();
    const QString dir = takeOption(args, QStringLiteral("--dir"));
    const QString name = takeOption(args, QStringLiteral("--name"));
    if (dir.isEmpty() || name.isEmpty()) return usage();
    // The count of positional arguments each action needs once the options are gone: get needs a
    // key, put a key and a value, and dump and stat need none. An unknown action also gets 0, but
    // the contains check rejects it.
    const int expected = action == QLatin1String("get") ? 1 : action == QLatin1String("put") ? 2 : 0;
    if (args.size() != expected || !QStringList{"dump", "get", "put", "stat"}.contains(action))
        return usage();

    auto opened = store::LogStore::open(dir, name);
    if (!opened.store) {
        err(opened.error);
        return 2;
    }
    store::LogStore& s = *opened.store;

    if (action == QLatin1String("dump")) {
        QJsonObject all;
        // A field whose value is empty is written as JSON null, not dropped.
        for (const auto& [field, value] : s.entries())
            all.insert(store::StoreFrame::keyFieldToString(field), value ? QJsonValue(*value) : QJsonValue());
        out(QJsonDocument(all).toJson(QJsonDocument::Compact) + '\n');
        return 0;
    }
    if (action == QLatin1String("get")) {
        const auto value = s.get(args.at(0));
        if (!value) return 1;
        out(value->toUtf8() + '\n');
        return 0;
    }
    if (action == QLatin1String("put")) {
        // A refused put is reported as an over-long key. A put is only written out by the flush
        // below, whose failure reports the store's last error.
        if (!s.put(args.at(0), args.at(1))) {
            err(QStringLiteral("the key is longer than 255 bytes"));
            return 1;
        }
        if (!s.flush()) {
            err(s.lastError());
            return 1;
        }
        return 0;
    }
    // Only stat can reach here, since the action check above allows nothing else.
    const auto st = s.stats();
    out(QStringLiteral("{\"live\":%1,\"dead\":%2,\"bytes\":%3}\n")
            .arg(st.live)
            .arg(st.dead)
            .arg(st.bytes)
            .toUtf8());
    return 0;
}

int envelopeCommand(const QStringList& args) {
    if (args.size() != 1) return usage();
    if (!loadEnvironment()) return 2;
    DataEncodeRepository codec;
    const QString action = args.at(0);
    if (action == QLatin1String("alphabet")) {
        out(codec.alphabet().toUtf8() + '\n');
        return 0;
    }
    if (action == QLatin1String("encode")) {
        // Trimmed, so a trailing newline from a shell pipe does not become part of the text.
        out(codec.customEncode(QString::fromUtf8(readStdin()).trimmed()).toUtf8() + '\n');
        return 0;
    }
    if (action == QLatin1String("decode")) {
        const auto decoded = codec.customDecode(QString::fromUtf8(readStdin()).trimmed());
        if (!decoded.hasValue()) {
            // A decode without a value is either an empty envelope or a failure with its own error
            // text.
            err(decoded.status == DataEncodeRepository::Decoded::Status::Nothing
                    ? QStringLiteral("the envelope holds nothing")
                    : decoded.error);
            return 1;
        }
        const QJsonValue& v = decoded.value;
        QByteArray json;
        if (v.isObject())
            json = QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact);
        else if (v.isArray())
            json = QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact);
        else {
            // A scalar cannot be a document's root, so it is wrapped in a one-element array and
            // the brackets are cut off: 42 becomes [42], then 42.
            json = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
            json = json.mid(1, json.size() - 2);
        }
        out(json + '\n');
        return 0;
    }
    return usage();
}

int i18nCommand(const QStringList& args) {
    if (args.size() == 1 && args.at(0) == QLatin1String("codes")) {
        out(AppLocalizations::supportedCodes().join(u'\n').toUtf8() + '\n');
        return 0;
    }
    if (args.size() == 2 && args.at(0) == QLatin1String("dump")) {
        const auto l10n = AppLocalizations::load(args.at(1));
        if (!l10n) {
            err(QStringLiteral("unsupported language: %1").arg(args.at(1)));
            return 1;
        }
        QJsonObject all;
        // Every known key is written, each with the loaded language's text.
        for (const QByteArray& key : AppLocalizations::keys())
            all.insert(QString::fromLatin1(key), l10n->text(key));
        out(QJsonDocument(all).toJson(QJsonDocument::Compact) + '\n');
        return 0;
    }
    return usage();
}

}  // namespace orvane::cli
