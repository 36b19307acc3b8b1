// Arbitrary bytes as a deployment .env file. Besides crashes: a file that reads has keys without
// '=' or surrounding blanks, written back as KEY=VALUE lines it reads to the same values, and
// loading it from disk gives what parsing it gives; a file that does not read names a line.
#include "FuzzCheck.h"
#include "shared/config/EnvFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

using namespace orvane;
using orvane::fuzz::check;

namespace {
QTemporaryDir* folder;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const QString base =
        QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    folder = new QTemporaryDir(base + QStringLiteral("/envfile_fuzz-XXXXXX"));
    return folder->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = folder->filePath(QStringLiteral(".env"));
    const EnvFile::Result r = EnvFile::parse(text, path);

    if (!r.ok) {
        check(r.values.isEmpty(), "a file that fails keeps values");
        check(r.error.contains(QStringLiteral(", line ")), "the error names no line");
    } else {
        check(r.error.isEmpty(), "a file that reads has an error");
        QByteArray again;
        for (auto it = r.values.cbegin(); it != r.values.cend(); ++it) {
            check(!it.key().isEmpty() && !it.key().contains(u'=') && !it.key().startsWith(u'#'),
                  "a key that the file cannot hold");
            check(it.key() == it.key().trimmed() && it.value() == it.value().trimmed(), "untrimmed text");
            check(!it.key().contains(u'\n') && !it.value().contains(u'\n'), "a line break inside a line");
            again += it.key().toUtf8() + '=' + it.value().toUtf8() + '\n';
        }
        const EnvFile::Result reread = EnvFile::parse(again, path);
        check(reread.ok && reread.values == r.values, "written back, the values read differently");
    }

    {
        QFile f(path);
        check(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size(),
              "cannot write the input");
    }
    const EnvFile::Result loaded = EnvFile::load(path);
    if (text.trimmed().isEmpty()) {
        check(!loaded.ok, "an empty file loads");
    } else {
        check(loaded.ok == r.ok && loaded.values == r.values && loaded.error == r.error,
              "loading differs from parsing");
    }
    return 0;
}
