#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orvane::xmltv {

// Seconds since 1970 UTC of an XMLTV time ("20261217083000 +0100"; the date alone or without
// seconds too). A missing or unknown zone is UTC. Nothing when the date does not exist.
std::optional<int64_t> parseTime(std::string_view text);

// Reads XMLTV documents, plain or gzip-compressed, as they arrive, and keeps only what the store
// needs. Entity declarations are refused, so no document can make the parser expand text.
class GuideBuilder {
public:
    enum class Outcome {
        Complete,
        CutOff,   // the XML broke off or went wrong after the start; what came before is kept
        NotXml,   // nothing readable: not XML, or not a guide
        TooBig,   // past the size limit; this document is dropped
        Refused,  // it declared entities; this document is dropped
        BadGzip,  // the compressed stream is damaged; what came before is kept
    };

    // maxBytes: the most uncompressed bytes one document may have.
    explicit GuideBuilder(int64_t maxBytes);
    ~GuideBuilder();
    GuideBuilder(const GuideBuilder&) = delete;
    GuideBuilder& operator=(const GuideBuilder&) = delete;

    // One document: begin, feed its bytes in any parts, end. feed() is false once the document
    // has failed; the rest of it need not be passed.
    void begin();
    bool feed(const char* data, size_t size);
    Outcome end();
    // The whole document at once.
    Outcome read(QByteArrayView document);

    size_t programmeCount() const;
    // Programmes whose times could not be read, over all documents so far.
    size_t badTimes() const;
    // Programmes left out because the guide holds more than the builder keeps.
    size_t leftOut() const;

    // Keeps only the guide channels whose id or a display name folds (foldKey) to one of these
    // keys (keyHash); the others and their programmes are skipped as they stream past. Before
    // begin(). Without it every channel is kept.
    void keepOnly(std::vector<uint64_t> keyHashes);
    static uint64_t keyHash(const QByteArray& folded);

    // Writes the store (sorted, overlaps trimmed) to path through a temporary file and a rename.
    // sources names what it was built from, so a changed playlist header is noticed.
    // Comes last: it puts the programmes in order in place.
    bool write(const QString& path, int64_t builtAt, const QString& sources);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// The store file, mapped. Every answer is read from the mapping; nothing is parsed again.
class GuideStore {
public:
    struct Programme {
        int64_t start = 0;
        int64_t stop = 0;
        uint32_t titleOffset = 0, titleSize = 0;
        uint32_t descOffset = 0, descSize = 0;
    };

    // Nothing when the file is missing, damaged or of another version.
    static std::shared_ptr<const GuideStore> open(const QString& path);
    ~GuideStore();

    int64_t builtAt() const;
    QString sources() const;
    uint32_t channelCount() const;

    // The guide channel of a playlist channel: by its tvg-id, then its tvg-name, then its display
    // name, each compared without case against the guide's ids and display names.
    std::optional<uint32_t> find(const QString& tvgId, const QString& tvgName, const QString& name) const;
    // The channel's programmes that overlap [from, to), by start.
    std::span<const Programme> programmes(uint32_t channel, int64_t from, int64_t to) const;
    QString title(const Programme& p) const;
    QString description(const Programme& p) const;
    // The index of a programme in the whole store: a stable id while the store lives.
    uint32_t indexOf(const Programme& p) const;

private:
    GuideStore() = default;
    std::optional<uint32_t> findKey(uint32_t kind, const QByteArray& lowered) const;
    std::string_view text(uint32_t offset, uint32_t size) const;
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Lower case as the store keys it.
QByteArray foldKey(const QString& text);

}  // namespace orvane::xmltv
