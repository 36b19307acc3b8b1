#pragma once

#include <QString>

#include <simdjson.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane {

// One JSON value as the record builders see it. Strings point into the parsed document (or into
// the map that owns them) and live as long as it does.
struct JVal {
    enum class Kind { Absent, Null, String, Int, UInt, Double, Bool, Array, Object };
    Kind kind = Kind::Absent;
    std::string_view str;
    int64_t i = 0;
    uint64_t u = 0;
    double d = 0;
    bool b = false;
    simdjson::dom::element element;  // arrays and objects of a parsed document

    bool missing() const { return kind == Kind::Absent || kind == Kind::Null; }
    bool isString() const { return kind == Kind::String; }
    bool isNumber() const { return kind == Kind::Int || kind == Kind::UInt || kind == Kind::Double; }
    double number() const { return kind == Kind::Int ? double(i) : kind == Kind::UInt ? double(u) : d; }

    static JVal of(simdjson::dom::element e);
    static JVal string(std::string_view s) {
        JVal v;
        v.kind = Kind::String;
        v.str = s;
        return v;
    }
};

// A record that cannot be built from its map (a value of the wrong type). List builders catch it.
struct RecordError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A string-keyed map of JSON values: a parsed object, or one built by hand.
class JsonMap {
public:
    virtual ~JsonMap() = default;
    virtual JVal get(std::string_view key) const = 0;
};

class DomMap final : public JsonMap {
public:
    explicit DomMap(simdjson::dom::object object) : m_object(object) {}
    JVal get(std::string_view key) const override;
    simdjson::dom::object object() const { return m_object; }

private:
    simdjson::dom::object m_object;
};

// Owns its strings; keys set later replace earlier ones. Optionally layered over another map.
class ValueMap final : public JsonMap {
public:
    explicit ValueMap(const JsonMap* base = nullptr) : m_base(base) {}
    void set(std::string key, JVal value);
    void setText(std::string key, const QString& text);
    void setNumber(std::string key, double value);
    void setBool(std::string key, bool value);
    JVal get(std::string_view key) const override;

private:
    struct Entry {
        std::string key;
        JVal value;
        std::string owned;
    };
    const JsonMap* m_base;
    std::vector<Entry> m_entries;
};

// The value's text: strings as they are, whole numbers in decimal, real numbers in their shortest
// round-trip form with ".0" after whole values, true/false, and `absent` for a missing value.
QString valueText(const JVal& v, const QString& absent = QStringLiteral("null"));
// A text field: missing gives the default; a present value of another type fails the record.
QString textField(const JVal& v, const QString& fallback);
// Like textField, but an empty text also gives the default.
QString nonEmptyText(const JVal& v, const QString& fallback);
// A flag that must be a bool when present.
bool boolField(const JVal& v, bool fallback);
// A real number (whole numbers accepted).
double realField(const JVal& v, double fallback);

inline QString qstr(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

}  // namespace orvane
