/*
 * Turns a Scenario into a JSON object with one member per block, and back, walking each record
 * through its fields visitor. Writing shows numbers, floats, texts and nested records readably and
 * adds a hex "Raw" member wherever the shown form would lose bytes. Reading fills a copy that
 * starts from newByHandScenario, so absent keys keep its values. It throws a JsonError naming the
 * key's path at the first unknown key, wrong type, overlong text or number that does not fit, and
 * only a complete parse replaces the caller's scenario. Event and account counts come from array
 * lengths.
 */
#include "model/scenario_json.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <type_traits>

#include "common/text_format.h"
#include "model/record_codec.h"
#include "model/scenario.h"

namespace velmora {

namespace {

using codec::ArrayTraits;
using codec::kIsArray;
using codec::kIsRecord;

// Reports the first problem, with the path of the key.
struct JsonError {
    // Thrown anywhere below and caught only in scenarioFromJson; the message starts with the key's
    // path, as in "accounts.unusedSlots[0].position: not an unused slot".
    std::string message;
};

// Two lowercase digits per byte, high half first: the bytes 0x0A and 0xFF give "0aff".
std::string hexText(const std::uint8_t* bytes, std::size_t n) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        text.push_back(digits[bytes[i] >> 4]);
        text.push_back(digits[bytes[i] & 15]);
    }
    return text;
}

// Requires exactly two digits per byte and parses each pair on its own, so "0g" fails because the
// parse stops after one digit.
void hexBytes(const std::string& path, const Json& value, std::uint8_t* out, std::size_t n) {
    if (!value.is_string())
        throw JsonError{path + ": expected a hex string"};
    const std::string& text = value.get_ref<const std::string&>();
    if (text.size() != 2 * n)
        throw JsonError{path + ": expected " + std::to_string(2 * n) + " hex digits"};
    for (std::size_t i = 0; i < n; ++i) {
        unsigned byte = 0;
        const auto [end, ec] =
            std::from_chars(text.data() + 2 * i, text.data() + 2 * i + 2, byte, 16);
        if (ec != std::errc() || end != text.data() + 2 * i + 2)
            throw JsonError{path + ": not a hex string"};
        out[i] = static_cast<std::uint8_t>(byte);
    }
}

// Stored text is single-byte (ANSI); JSON is UTF-8. Bytes map to the code points U+0000 to
// U+00FF and back.
std::string bytesToUtf8(std::string_view bytes) {
    std::string text;
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            text.push_back(c);
        } else {
            text.push_back(static_cast<char>(0xC0 | (b >> 6)));
            text.push_back(static_cast<char>(0x80 | (b & 0x3F)));
        }
    }
    return text;
}

// The lead bytes 0xC2 and 0xC3 are exactly the two-byte forms of U+0080 to U+00FF, so any other
// byte above 0x7F cannot be stored, and neither can a lead byte at the end of the text. 0xC3 0xA9
// gives back (3 << 6) | 0x29, the byte 0xE9.
std::string utf8ToBytes(const std::string& path, const std::string& text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            bytes.push_back(text[i]);
        } else if ((b == 0xC2 || b == 0xC3) && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[++i]);
            bytes.push_back(static_cast<char>(((b & 0x03) << 6) | (next & 0x3F)));
        } else {
            throw JsonError{path + ": a character the scenario's text cannot hold"};
        }
    }
    return bytes;
}

// A buffer that is its text followed by zeros needs no raw form.
template <std::size_t N> bool isPlainText(const Chars<N>& buffer) {
    const std::size_t length = bufferText(buffer).size();
    if (length == N)
        return false;
    for (std::size_t i = length; i < N; ++i) {
        if (buffer[i] != '\0')
            return false;
    }
    return true;
}

template <std::size_t N> bool isZero(const Bytes<N>& bytes) {
    for (std::uint8_t b : bytes) {
        if (b != 0)
            return false;
    }
    return true;
}

// A float as the shortest decimal that reads back as the same float; other values (not a
// number, infinities) as their bits in hex.
Json floatToJson(float value) {
    if (!std::isfinite(value))
        return strprintf("0x%08x", std::bit_cast<std::uint32_t>(value));
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    double shortest = 0;
    std::from_chars(text, end, shortest);
    if (static_cast<float>(shortest) == value)
        return shortest;
    return static_cast<double>(value);
}

// A number must fit single precision: anything larger would be stored as an infinity. Only
// the raw hex form (for byte-exact round trips) carries infinities and other bit patterns.
float floatFromJson(const std::string& path, const Json& value) {
    // Numbers are range-checked before narrowing, so 1e39 is an error rather than an infinity,
    // while values inside the range round to the nearest float. A string is accepted only as
    // exactly "0x" and eight hex digits, the form floatToJson writes for values that are not
    // finite; the string "1.5" is rejected.
    if (value.is_number()) {
        const double number = value.get<double>();
        if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
            throw JsonError{path + ": " + strprintf("%g", number) +
                            " does not fit the field (a single-precision number)"};
        return static_cast<float>(number);
    }
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        std::uint32_t bits = 0;
        if (text.size() == 10 && text.rfind("0x", 0) == 0) {
            const auto [end, ec] = std::from_chars(text.data() + 2, text.data() + 10, bits, 16);
            if (ec == std::errc() && end == text.data() + 10)
                return std::bit_cast<float>(bits);
        }
    }
    throw JsonError{path + ": expected a number"};
}

// 2.0 is not a whole number here, since only JSON integers pass. Unsigned values need only the
// upper check. 40000 does not fit an int16_t, and -1 fails the lower bound of any unsigned type.
template <class T> T integerFromJson(const std::string& path, const Json& value) {
    if (!value.is_number_integer())
        throw JsonError{path + ": expected a whole number"};
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
            throw JsonError{path + ": " + std::to_string(v) + " does not fit the field"};
        return static_cast<T>(v);
    }
    const auto v = value.get<std::int64_t>();
    if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
        v > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
        throw JsonError{path + ": " + std::to_string(v) + " does not fit the field"};
    return static_cast<T>(v);
}

// ---- writing -------------------------------------------------------------------------

template <class T> void putField(Json& object, const char* name, const T& value);

// Floats go through floatToJson, other arithmetic values as they are, char buffers as their text
// and other arrays element by element; anything else is taken as a record with a fields visitor.
// Raw forms are added one level up, in putField, where the member name is known.
template <class T> Json valueToJson(const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        return floatToJson(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return value;
    } else if constexpr (kIsArray<T>) {
        using Element = typename ArrayTraits<T>::Element;
        if constexpr (std::is_same_v<Element, char>) {
            return bytesToUtf8(bufferText(value));
        } else {
            Json array = Json::array();
            for (const auto& element : value)
                array.push_back(valueToJson(element));
            return array;
        }
    } else {
        Json object = Json::object();
        T::fields(value, [&object](const char* name, const auto& field) {
            putField(object, name, field);
        });
        return object;
    }
}

// Byte arrays never get a plain member, only "<name>Raw", and only when some byte is nonzero. A
// text buffer always gets its text, plus Raw hex when it is not plain. An array of texts gets one
// Raw array holding every element's hex as soon as any element is not plain.
template <class T> void putField(Json& object, const char* name, const T& value) {
    if constexpr (kIsArray<T>) {
        using Element = typename ArrayTraits<T>::Element;
        if constexpr (std::is_same_v<Element, std::uint8_t>) {
            if (!isZero(value))
                object[std::string(name) + "Raw"] = hexText(value.data(), value.size());
            return;
        } else if constexpr (std::is_same_v<Element, char>) {
            object[name] = valueToJson(value);
            if (!isPlainText(value))
                object[std::string(name) + "Raw"] =
                    hexText(reinterpret_cast<const std::uint8_t*>(value.data()), value.size());
            return;
        } else if constexpr (kIsArray<Element>) {
            if constexpr (std::is_same_v<typename ArrayTraits<Element>::Element, char>) {
                object[name] = valueToJson(value);
                bool plain = true;
                for (const auto& text : value)
                    plain = plain && isPlainText(text);
                if (!plain) {
                    Json raw = Json::array();
                    for (const auto& text : value)
                        raw.push_back(hexText(reinterpret_cast<const std::uint8_t*>(text.data()),
                                              text.size()));
                    object[std::string(name) + "Raw"] = raw;
                }
                return;
            }
        }
    }
    object[name] = valueToJson(value);
}

// ---- reading -------------------------------------------------------------------------

template <class T> void valueFromJson(const std::string& path, const Json& json, T& value);

// A text buffer, or an array of them.
template <class T> constexpr bool isTextBuffer() {
    if constexpr (kIsArray<T>) {
        using Element = typename ArrayTraits<T>::Element;
        if constexpr (kIsArray<Element>)
            return std::is_same_v<typename ArrayTraits<Element>::Element, char>;
        else
            return std::is_same_v<Element, char>;
    } else {
        return false;
    }
}

// Keys in skip count as known, so they pass the unknown-key check even when the record has no such
// field, but they are not read; the caller handles them. A field whose key is absent keeps its
// value, which is how newByHandScenario fills in missing keys.
template <class T>
void recordFromJson(const std::string& path, const Json& json, T& record,
                    std::set<std::string> skip = {}) {
    if (!json.is_object())
        throw JsonError{path + ": expected an object"};
    std::set<std::string> known = skip;
    T::fields(record, [&](const char* name, auto& field) {
        using F = std::remove_cvref_t<decltype(field)>;
        const std::string key = name;
        known.insert(key);
        if (skip.count(key) != 0)
            return;
        const std::string here = path + "." + key;
        // Beside its raw bytes a text is only there to be read: the raw bytes are what is
        // stored, and they may hold a text that fills its buffer without a terminator.
        const bool textShownOnly = isTextBuffer<F>() && json.contains(key + "Raw");
        if (auto it = json.find(key); it != json.end() && !textShownOnly)
            valueFromJson(here, *it, field);
        // Raw hex is applied after the shown value, so for byte arrays, where both may be read,
        // Raw wins.
        if constexpr (kIsArray<F>) {
            using Element = typename ArrayTraits<F>::Element;
            constexpr bool rawBytes =
                std::is_same_v<Element, std::uint8_t> || std::is_same_v<Element, char>;
            if constexpr (rawBytes) {
                known.insert(key + "Raw");
                if (auto raw = json.find(key + "Raw"); raw != json.end())
                    hexBytes(here + "Raw", *raw, reinterpret_cast<std::uint8_t*>(field.data()),
                             field.size());
            } else if constexpr (kIsArray<Element>) {
                if constexpr (std::is_same_v<typename ArrayTraits<Element>::Element, char>) {
                    known.insert(key + "Raw");
                    if (auto raw = json.find(key + "Raw"); raw != json.end()) {
                        // A Raw array shorter than the field sets only its leading buffers; the
                        // others keep their values.
                        if (!raw->is_array() || raw->size() > field.size())
                            throw JsonError{here + "Raw: expected an array of hex strings"};
                        for (std::size_t i = 0; i < raw->size(); ++i)
                            hexBytes(here + "Raw[" + std::to_string(i) + "]", (*raw)[i],
                                     reinterpret_cast<std::uint8_t*>(field[i].data()),
                                     field[i].size());
                    }
                }
            }
        }
    });
    // Runs after every field is read, so an unknown key is reported even when all fields parsed;
    // the partial writes do no harm, because scenarioFromJson fills a copy.
    for (const auto& item : json.items()) {
        if (known.count(item.key()) == 0)
            throw JsonError{path + "." + item.key() + ": not a field of this record"};
    }
}

template <class T> void valueFromJson(const std::string& path, const Json& json, T& value) {
    if constexpr (std::is_same_v<T, float>) {
        value = floatFromJson(path, json);
    } else if constexpr (std::is_arithmetic_v<T>) {
        value = integerFromJson<T>(path, json);
    } else if constexpr (kIsArray<T>) {
        using Element = typename ArrayTraits<T>::Element;
        if constexpr (std::is_same_v<Element, char>) {
            if (!json.is_string())
                throw JsonError{path + ": expected a string"};
            const std::string bytes = utf8ToBytes(path, json.get<std::string>());
            // The text must leave room for a terminator: a 32-byte buffer takes at most 31 bytes
            // after conversion, with an é counting as one. The buffer is zeroed first, so no old
            // bytes stay behind the new text.
            if (bytes.size() >= value.size())
                throw JsonError{path + ": longer than " + std::to_string(value.size() - 1) +
                                " characters"};
            value.fill('\0');
            std::memcpy(value.data(), bytes.data(), bytes.size());
        } else if constexpr (std::is_same_v<Element, std::uint8_t>) {
            hexBytes(path, json, value.data(), value.size());
        } else {
            // A shorter array sets only the leading elements; the rest keep their values.
            if (!json.is_array() || json.size() > value.size())
                throw JsonError{path + ": expected an array of at most " +
                                std::to_string(value.size()) + " values"};
            for (std::size_t i = 0; i < json.size(); ++i)
                valueFromJson(path + "[" + std::to_string(i) + "]", json[i], value[i]);
        }
    } else {
        recordFromJson(path, json, value);
    }
}

} // namespace

// The counts are left out because the array lengths carry them. The accounts member is replaced by
// the used accounts only, and the events are the first eventCount, clamped to the table.
Json scenarioToJson(const Scenario& scenario, int eventCount) {
    Json json = Json::object();
    Json header = valueToJson(scenario.header);
    header.erase("eventCount");
    json["header"] = header;

    const AccountTable& table = scenario.accounts;
    Json accounts = valueToJson(table);
    accounts.erase("accountCount");
    Json used = Json::array();
    for (const Account& account : usedAccounts(table))
        used.push_back(valueToJson(account));
    accounts["accounts"] = used;
    // Slots past the used ones are stored too; carry the ones that hold anything.
    const Scenario fresh = newByHandScenario();
    Json unused = Json::array();
    for (int k = static_cast<int>(used.size()); k < kMaxAccounts; ++k) {
        const Account& account = table.accounts[static_cast<std::size_t>(k)];
        // A slot is written only when its encoded bytes differ from the same slot of
        // newByHandScenario, which is where reading starts, so an omitted slot reads back
        // unchanged. Each written slot is one object: its position merged with the account's
        // fields.
        if (encodeRecord(account) !=
            encodeRecord(fresh.accounts.accounts[static_cast<std::size_t>(k)])) {
            Json slot = Json::object();
            slot["position"] = k;
            slot.update(valueToJson(account));
            unused.push_back(slot);
        }
    }
    if (!unused.empty())
        accounts["unusedSlots"] = unused;
    json["accounts"] = accounts;

    json["groups"] = valueToJson(scenario.groups);
    json["reportTitles"] = valueToJson(scenario.reportTitles);
    json["accountExtras"] = valueToJson(scenario.extras);
    Json fonts = Json::object();
    for (std::size_t i = 0; i < scenario.fonts.size(); ++i)
        fonts["font" + std::to_string(i + 1)] = valueToJson(scenario.fonts[i]);
    json["fonts"] = fonts;
    json["preferences"] = valueToJson(scenario.preferences);

    Json events = Json::array();
    const int n = std::clamp(eventCount, 0, kMaxEvents);
    for (int i = 0; i < n; ++i)
        events.push_back(valueToJson(scenario.events[static_cast<std::size_t>(i)]));
    json["events"] = events;
    return json;
}

// Any block or key left out keeps its New by hand value. Nothing reaches the caller's scenario or
// eventCount unless every block parsed; on failure only error is set, from a JsonError or from the
// JSON library's own exceptions.
bool scenarioFromJson(const Json& json, Scenario& scenario, int& eventCount, std::string& error) {
    try {
        if (!json.is_object())
            throw JsonError{"the scenario must be a JSON object"};
        Scenario s = newByHandScenario();
        static const std::set<std::string> blocks = {"header",       "accounts",      "groups",
                                                     "reportTitles", "accountExtras", "fonts",
                                                     "preferences",  "events"};
        for (const auto& item : json.items()) {
            if (blocks.count(item.key()) == 0)
                throw JsonError{item.key() + ": not a block of the scenario"};
        }

        // eventCount is accepted as a key but never read; the count comes from the events array
        // below.
        if (auto it = json.find("header"); it != json.end())
            recordFromJson("header", *it, s.header, {"eventCount"});

        if (auto it = json.find("accounts"); it != json.end()) {
            // These three keys are handled below. The used accounts set accountCount from their
            // array length, and only when that array is present.
            recordFromJson("accounts", *it, s.accounts,
                           {"accountCount", "accounts", "unusedSlots"});
            const Json* used = it->contains("accounts") ? &(*it)["accounts"] : nullptr;
            if (used != nullptr) {
                if (!used->is_array() || used->size() > kMaxAccounts)
                    throw JsonError{"accounts.accounts: expected an array of at most 50 accounts"};
                for (std::size_t k = 0; k < used->size(); ++k)
                    recordFromJson("accounts.accounts[" + std::to_string(k) + "]", (*used)[k],
                                   s.accounts.accounts[k]);
                s.accounts.accountCount = static_cast<std::int16_t>(used->size());
            }
            if (auto slots = it->find("unusedSlots"); slots != it->end()) {
                if (!slots->is_array())
                    throw JsonError{"accounts.unusedSlots: expected an array"};
                for (std::size_t i = 0; i < slots->size(); ++i) {
                    const std::string path = "accounts.unusedSlots[" + std::to_string(i) + "]";
                    const Json& slot = (*slots)[i];
                    if (!slot.is_object() || !slot.contains("position"))
                        throw JsonError{path + ": expected an object with a position"};
                    const int position =
                        integerFromJson<std::int32_t>(path + ".position", slot["position"]);
                    // Read after the used accounts, so the count is known: with 3 used accounts,
                    // positions 3 and up are allowed and position 2 is rejected.
                    if (position < s.accounts.accountCount || position >= kMaxAccounts)
                        throw JsonError{path + ".position: not an unused slot"};
                    recordFromJson(path, slot,
                                   s.accounts.accounts[static_cast<std::size_t>(position)],
                                   {"position"});
                }
            }
        }

        if (auto it = json.find("groups"); it != json.end())
            recordFromJson("groups", *it, s.groups);
        if (auto it = json.find("reportTitles"); it != json.end())
            recordFromJson("reportTitles", *it, s.reportTitles);
        if (auto it = json.find("accountExtras"); it != json.end())
            recordFromJson("accountExtras", *it, s.extras);
        if (auto it = json.find("fonts"); it != json.end()) {
            if (!it->is_object())
                throw JsonError{"fonts: expected an object"};
            for (const auto& item : it->items()) {
                const std::string& key = item.key();
                if (key != "font1" && key != "font2" && key != "font3")
                    throw JsonError{"fonts." + key + ": not one of font1, font2, font3"};
                // The key is one of the three checked above, so key[4] - '1' is 0, 1 or 2: "font2"
                // fills fonts[1].
                recordFromJson("fonts." + key, item.value(),
                               s.fonts[static_cast<std::size_t>(key[4] - '1')]);
            }
        }
        if (auto it = json.find("preferences"); it != json.end())
            recordFromJson("preferences", *it, s.preferences);

        int count = 0;
        if (auto it = json.find("events"); it != json.end()) {
            if (!it->is_array() || it->size() > kMaxEvents)
                throw JsonError{"events: expected an array of at most 150 events"};
            for (std::size_t i = 0; i < it->size(); ++i)
                recordFromJson("events[" + std::to_string(i) + "]", (*it)[i], s.events[i]);
            count = static_cast<int>(it->size());
        }
        // Without an events array the scenario has no events.
        s.header.eventCount = static_cast<std::int16_t>(count);

        scenario = s;
        eventCount = count;
        return true;
    } catch (const JsonError& e) {
        error = e.message;
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
    }
    return false;
}

} // namespace velmora
