/*
 * Turns simdjson elements into JVal values and lets record builders read them through two maps.
 * DomMap reads a parsed object, and ValueMap holds hand-set entries over an optional base map. The
 * free functions turn a JVal into text or into typed fields. A present value of the wrong type
 * throws RecordError, which fails the record.
 */
#include "JsonMap.h"

#include <charconv>
#include <cmath>

namespace orvane {

JVal JVal::of(simdjson::dom::element e) {
    JVal v;
    switch (e.type()) {
        case simdjson::dom::element_type::STRING:
            v.kind = Kind::String;
            // The string stays a view into the parsed document, so this JVal must not outlive it.
            v.str = std::string_view(e.get_string().value_unsafe());
            break;
        case simdjson::dom::element_type::INT64:
            v.kind = Kind::Int;
            v.i = e.get_int64().value_unsafe();
            break;
        case simdjson::dom::element_type::UINT64:
            v.kind = Kind::UInt;
            v.u = e.get_uint64().value_unsafe();
            break;
        case simdjson::dom::element_type::DOUBLE:
            v.kind = Kind::Double;
            v.d = e.get_double().value_unsafe();
            break;
        case simdjson::dom::element_type::BOOL:
            v.kind = Kind::Bool;
            v.b = e.get_bool().value_unsafe();
            break;
        case simdjson::dom::element_type::NULL_VALUE:
            v.kind = Kind::Null;
            break;
        case simdjson::dom::element_type::ARRAY:
            v.kind = Kind::Array;
            // Arrays and objects keep their element so valueText can print them later.
            v.element = e;
            break;
        case simdjson::dom::element_type::OBJECT:
            v.kind = Kind::Object;
            v.element = e;
            break;
    }
    return v;
}

JVal DomMap::get(std::string_view key) const {
    // Panels send each key once; the first match is the value.
    for (auto field : m_object)
        if (field.key == key) return JVal::of(field.value);
    // An absent key gives Kind::Absent, which the field readers treat as missing, like null.
    return {};
}

void ValueMap::set(std::string key, JVal value) {
    for (Entry& e : m_entries)
        if (e.key == key) {
            e.value = value;
            // Replacing a value drops any text the entry owned, so get no longer points at it.
            e.owned.clear();
            return;
        }
    m_entries.push_back({std::move(key), value, {}});
}

void ValueMap::setText(std::string key, const QString& text) {
    set(key, {});
    for (Entry& e : m_entries)
        if (e.key == key) {
            e.owned = text.toStdString();
            e.value = JVal::string(e.owned);
            return;
        }
}

void ValueMap::setNumber(std::string key, double value) {
    JVal v;
    v.kind = JVal::Kind::Double;
    v.d = value;
    set(std::move(key), v);
}

void ValueMap::setBool(std::string key, bool value) {
    JVal v;
    v.kind = JVal::Kind::Bool;
    v.b = value;
    set(std::move(key), v);
}

JVal ValueMap::get(std::string_view key) const {
    for (const Entry& e : m_entries)
        if (e.key == key) {
            JVal v = e.value;
            // A string's view is re-pointed at the entry's own copy on every read, because the
            // vector may have moved the entry since it was set.
            if (!e.owned.empty() || v.kind == JVal::Kind::String)
                v.str = e.owned.empty() ? v.str : std::string_view(e.owned);
            return v;
        }
    // Keys not set here fall through to the base map, so values set here override it.
    return m_base ? m_base->get(key) : JVal{};
}

namespace {
QString doubleText(double d) {
    // Non-finite values get fixed words, since to_chars would not give these names.
    if (std::isnan(d)) return QStringLiteral("NaN");
    if (std::isinf(d)) return d > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // Whole values below 1e21 print fixed with ".0", so 3 gives "3.0"; fractions and larger values
    // use the shortest round-trip form, 0.1 giving "0.1".
    if (d == std::floor(d) && std::fabs(d) < 1e21) return QString::number(d, 'f', 0) + QStringLiteral(".0");
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, d);
    return QString::fromLatin1(buf, int(r.ptr - buf));
}
}  // namespace

QString valueText(const JVal& v, const QString& absent) {
    switch (v.kind) {
        case JVal::Kind::Absent:
            return absent;
        case JVal::Kind::Null:
            // Null gives the same text as a missing key.
            return absent;
        case JVal::Kind::String:
            return qstr(v.str);
        case JVal::Kind::Int:
            return QString::number(v.i);
        case JVal::Kind::UInt:
            return QString::number(v.u);
        case JVal::Kind::Double:
            return doubleText(v.d);
        case JVal::Kind::Bool:
            return v.b ? QStringLiteral("true") : QStringLiteral("false");
        case JVal::Kind::Array:
        case JVal::Kind::Object:
            // Arrays and objects come back as their minified JSON text.
            return QString::fromStdString(simdjson::minify(v.element));
    }
    return absent;
}

QString textField(const JVal& v, const QString& fallback) {
    if (v.missing()) return fallback;
    // A number where text is expected throws rather than being converted.
    if (!v.isString()) throw RecordError("text expected");
    return qstr(v.str);
}

QString nonEmptyText(const JVal& v, const QString& fallback) {
    const QString t = textField(v, fallback);
    // Empty text counts as missing here.
    return t.isEmpty() ? fallback : t;
}

bool boolField(const JVal& v, bool fallback) {
    if (v.missing()) return fallback;
    // Only a real bool passes; 0 or "true" throws.
    if (v.kind != JVal::Kind::Bool) throw RecordError("bool expected");
    return v.b;
}

double realField(const JVal& v, double fallback) {
    if (v.missing()) return fallback;
    // Int, UInt and Double all pass and come back as a double.
    if (!v.isNumber()) throw RecordError("number expected");
    return v.number();
}

}  // namespace orvane
